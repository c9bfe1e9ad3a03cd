// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LauncherWindow.h"
#include "BuildInfo.h"
#include "app/KalemtasWindows.h"
#include "app/ReleaseDate.h"
#include "support/Keys.h"
#include "support/TestContext.h"
#include "support/WindowChromeCheck.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Builds the launcher window on a fresh TestContext in each test and checks its chrome, layout,
// start-up reminder, message buttons and keyboard use. The context's dialogs record messages and
// errors, so a test clicks a button and then reads what was said. The table of names, boxes and
// captions drives both the layout test and the keyboard test, so a changed button is changed there
// once. Whatever start-up depends on, such as today's date, has to be set in the context before
// the window is constructed.
struct Control {
    const char* name;
    QRect box;
    const char* caption;
};

// The launcher's buttons, their places and captions.
const Control buttons[] = {
    {"Button1Sinif", {8, 40, 97, 25}, "Tam Sayfa"},
    {"ButtonSayilar", {112, 40, 97, 25}, "Sayı Alıştırmaları"},
    {"ButtonKesir", {8, 72, 97, 25}, "Kesirler"},
    {"ButtonKAlistirma", {112, 72, 97, 25}, "Kesir Alıştırmaları"},
    {"ButtonEski", {8, 104, 97, 25}, "Yan Yana!"},
    {"ButtonYeni", {8, 136, 97, 25}, "Yarım Sayfa"},
    {"ButtonHakkinda", {8, 168, 97, 25}, "Hakkında"},
    {"Tikla", {112, 168, 97, 25}, "Tıkla!"},
    // Inside the framed box beside "Yan Yana!" and "Yarım Sayfa", which stands empty otherwise.
    {"ButtonKodlaAc", {116, 107, 89, 25}, "Kodla aç"},
    {"ButtonOgretmenAnahtari", {116, 133, 89, 25}, "Anahtarım"},
};

// Finds a button by its object name. EXPECT_NE only records a missing one, so null still goes back
// to the caller; the layout test stops on it with ASSERT_NE.
QPushButton* button(QWidget& launcher, const char* name) {
    auto* b = launcher.findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
}

} // namespace

TEST(Launcher, HasTheSharedChromeAndOpensCentred) {
    TestContext t;
    const TFormKalemtasAna launcher(t.context);
    expectSharedWindowChrome(launcher);
}

TEST(Launcher, HasItsLayout) {
    TestContext t;
    TFormKalemtasAna launcher(t.context);
    EXPECT_EQ(launcher.objectName(), "TFormKalemtasAna");
    EXPECT_EQ(launcher.windowTitle(), "Kalemtas 2.06");
    EXPECT_EQ(launcher.size(), QSize(216, 225));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(launcher.minimumSize(), launcher.maximumSize());
    EXPECT_FALSE(launcher.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(launcher.windowFlags() & Qt::WindowMinimizeButtonHint);

    // The loop below notices a missing button but not an extra one; the count of ten catches a
    // button that has no row in the table.
    EXPECT_EQ(launcher.findChildren<QPushButton*>().size(), 10);
    for (const auto& c : buttons) {
        QPushButton* b = button(launcher, c.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), c.box) << c.name;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption)) << c.name;
        // Leaves at least 8 pixels beside the caption: in a 97 pixel button the text may be 89
        // wide at most.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << c.name;
    }

    EXPECT_EQ(launcher.Panel1->geometry(), QRect(8, 8, 201, 25));
    EXPECT_EQ(launcher.Panel1->text(), QString::fromUtf8(build::PublisherLabel));
    // font() gives the family that was asked for, while QFontInfo gives the one really used, so
    // the two may differ.
    EXPECT_EQ(launcher.Panel1->font().family(), "Comic Sans MS");
    // Drawn in the face the sheets use for it, which has every Turkish letter.
    EXPECT_EQ(QFontInfo(launcher.Panel1->font()).family(), "Andika");
    EXPECT_EQ(QFontInfo(launcher.font()).family(), "Liberation Sans");
    EXPECT_EQ(launcher.Panel1->font().pixelSize(), 16);
    EXPECT_EQ(launcher.Panel1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(launcher.Panel2->geometry(), QRect(8, 200, 201, 17));
    EXPECT_EQ(launcher.Panel2->text(), QString::fromStdString(releaseDateText()));
    EXPECT_EQ(launcher.Bevel1->geometry(), QRect(112, 104, 97, 57));
    EXPECT_EQ(launcher.Bevel1->frameShape(), QFrame::Box);
    // The frame covers x 112 to 208 and y 104 to 160. The two buttons cover x 116 to 204, with y
    // 107 to 131 and 133 to 157, so both fit with one pixel row between them.
    EXPECT_TRUE(launcher.Bevel1->geometry().contains(launcher.ButtonKodlaAc->geometry()));
    EXPECT_TRUE(launcher.Bevel1->geometry().contains(launcher.ButtonOgretmenAnahtari->geometry()));
    EXPECT_EQ(launcher.font().pixelSize(), 11);
}

TEST(Launcher, RemindsOfNewerReleasesOnlyWhenTheBuildIsOld) {
    struct Case {
        CivilDate today;
        bool reminded;
    };
    const CivilDate release = releaseDate();
    // Old dates expect the build's own UpdateReminder value rather than true, so the test also
    // holds for a build with the reminder switched off.
    const Case cases[] = {
        {release, false},
        {{release.year + 1, release.month, release.day}, build::UpdateReminder},
        {{2008, 1, 1}, false},
        {{release.year + 4, 2, 1}, build::UpdateReminder},
    };
    for (const auto& c : cases) {
        TestContext t;
        // Set before the window is made, because the reminder is already expected once the
        // constructor returns.
        t.context.today = [&c] { return c.today; };
        TFormKalemtasAna launcher(t.context);
        SCOPED_TRACE(dateText(c.today));
        if (c.reminded) {
            EXPECT_EQ(t.dialogs.messages, std::vector{releaseReminderText()});
        } else {
            EXPECT_TRUE(t.dialogs.messages.empty());
        }
        EXPECT_TRUE(t.dialogs.errors.empty());
        // Start-up goes on: the release date is in place whether reminded or not.
        EXPECT_EQ(launcher.Panel2->text(), QString::fromStdString(releaseDateText()));
    }
}

TEST(Launcher, InformationButtonsShowTheirSignedMessages) {
    TestContext t;
    TFormKalemtasAna launcher(t.context);
    for (const char* name : {"ButtonHakkinda", "Tikla"}) {
        // Drops what was recorded earlier, so that the count of one belongs to this click alone.
        t.dialogs.messages.clear();
        button(launcher, name)->click();
        ASSERT_EQ(t.dialogs.messages.size(), 1u) << name;
        const std::string& text = t.dialogs.messages.front();
        EXPECT_NE(text.find("Kalemtas geliştiricileri"), std::string::npos) << name;
        EXPECT_NE(text.find(build::WebAddress), std::string::npos) << name;
    }
    t.dialogs.messages.clear();
    launcher.Tikla->click();
    EXPECT_NE(t.dialogs.messages.front().find('?'), std::string::npos);
}

// Enter presses the focused button, as on Windows.
TEST(Launcher, EnterPressesTheFocusedButton) {
    TestContext t;
    TFormKalemtasAna launcher(t.context);
    for (const Control& c : buttons) {
        // Qt reports the main Enter key and the keypad's as two different keys.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            EXPECT_EQ(pressesByKey(button(launcher, c.name), key), 1) << c.name << " " << key;
        }
    }
    // The other eight buttons must therefore add no message when pressed this way.
    EXPECT_EQ(t.dialogs.messages.size(), 4u); // "Hakkında" and "Tıkla!", twice each
}
