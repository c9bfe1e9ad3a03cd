// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KalemtasWindows.h"
#include "app/ReleaseDate.h"
#include "gui/DropDownList.h"
#include "sidebyside/SideBySideTexts.h"
#include "sidebyside/SideBySideWindow.h"
#include "support/ClockSeed.h"
#include "support/Keys.h"
#include "support/ListRoom.h"
#include "support/TestContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <ctime>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// Notes which windows exist at the moment a message is shown.
class WindowsAtMessage : public ScriptedDialogs {
public:
    void ShowMessage(const std::string& text) override {
        ScriptedDialogs::ShowMessage(text);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName().startsWith("TForm")) {
                windows.push_back(w->objectName());
            }
        }
    }
    QStringList windows;
};

struct Started {
    TestContext t;
    KalemtasWindows windows;
    Started() : windows(createKalemtasWindows(t.context)) {}
};

// Each launcher button and the window it shows.
struct ButtonWindow {
    const char* button;
    LazyWindow KalemtasWindows::*window;
    const char* className;
};

const ButtonWindow buttonWindows[] = {
    {"Button1Sinif", &KalemtasWindows::FormKalemtasAltAltaTamSayfa, "TFormKalemtasAltAltaTamSayfa"},
    {"ButtonSayilar", &KalemtasWindows::FormKalemtasSayilar, "TFormKalemtasSayilar"},
    {"ButtonKesir", &KalemtasWindows::FormKalemtasKesir, "TFormKalemtasKesir"},
    {"ButtonKAlistirma", &KalemtasWindows::FormKalemtasKesirAlistirma,
     "TFormKalemtasKesirAlistirma"},
    {"ButtonEski", &KalemtasWindows::FormKalemtasEski, "TFormKalemtasEski"},
    {"ButtonYeni", &KalemtasWindows::FormKalemtasAltAlta, "TFormKalemtasAltAlta"},
};

QList<QWidget*> visibleWorksheets(const KalemtasWindows& w) {
    QList<QWidget*> shown;
    for (const auto& b : buttonWindows) {
        if ((w.*b.window)->isVisible()) {
            shown.append((w.*b.window).get());
        }
    }
    return shown;
}

// Chooses every item of every enabled list from lists[from] on, as a teacher would, each
// list's change refilling the lists after it, and runs check after every choice.
void chooseEveryCombination(const QList<QComboBox*>& lists, qsizetype from,
                            const std::function<void()>& check) {
    if (from == lists.size()) {
        return;
    }
    QComboBox* list = lists[from];
    for (int i = 0; list->isEnabled() && i < list->count(); ++i) {
        list->setCurrentIndex(i);
        Q_EMIT list->activated(i);
        check();
        chooseEveryCombination(lists, from + 1, check);
    }
    if (!list->isEnabled() || list->count() == 0) {
        chooseEveryCombination(lists, from + 1, check);
    }
}

} // namespace

TEST(KalemtasWindows, LauncherComesFirstAndRemindsBeforeAnyOtherWindowExists) {
    TestContext t;
    WindowsAtMessage dialogs;
    if (!build::UpdateReminder) {
        GTEST_SKIP() << "this build has no reminder";
    }
    const CivilDate release = releaseDate();
    const CivilDate aYearLater{release.year + 1, release.month, release.day};
    AppContext context{t.random, dialogs, t.output, [aYearLater] { return aYearLater; }};
    KalemtasWindows w = createKalemtasWindows(context);
    EXPECT_EQ(dialogs.messages, std::vector{releaseReminderText()});
    EXPECT_EQ(dialogs.windows, QStringList{"TFormKalemtasAna"});
    EXPECT_EQ(w.FormKalemtasAna->objectName(), "TFormKalemtasAna");
    for (const auto& b : buttonWindows) {
        EXPECT_EQ((w.*b.window)->objectName(), b.className);
    }
}

TEST(KalemtasWindows, SeedTheRandomSourceFromTheClockAtStartUp) {
    TestContext t;
    const std::time_t before = std::time(nullptr);
    KalemtasWindows w = createKalemtasWindows(t.context);
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(seededFromClock(t.random, before, after));
}

TEST(KalemtasWindows, StartHidden) {
    Started s;
    EXPECT_FALSE(s.windows.FormKalemtasAna->isVisible());
    EXPECT_TRUE(visibleWorksheets(s.windows).isEmpty());
}

namespace {

QStringList madeWindows() {
    QStringList made;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().startsWith("TForm")) {
            made << w->objectName();
        }
    }
    made.sort();
    return made;
}

// As if the timer's interval had passed.
void timeOut(QTimer* timer) {
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

} // namespace

// Start-up makes the launcher alone; each button makes its own window, and only that one,
// the first time it is pressed.
TEST(KalemtasWindows, StartUpMakesTheLauncherAloneAndEachWindowWhenFirstOpened) {
    Started s;
    EXPECT_EQ(madeWindows(), QStringList{"TFormKalemtasAna"});
    QStringList expected{"TFormKalemtasAna"};
    for (const auto& b : buttonWindows) {
        SCOPED_TRACE(b.button);
        EXPECT_FALSE((s.windows.*b.window).made());
        s.windows.FormKalemtasAna->findChild<QPushButton*>(b.button)->click();
        EXPECT_TRUE((s.windows.*b.window).made());
        expected << b.className;
        expected.sort();
        EXPECT_EQ(madeWindows(), expected);
    }
}

// The sheets of a run continue one sequence: a fraction window made after sheets were drawn
// does not seed the source again, and no window draws from it as it is made.
TEST(KalemtasWindows, WindowsMadeLaterLeaveTheRandomSourceAsItWas) {
    Started s;
    for (int sheet = 0; sheet < 3; ++sheet) {
        s.t.random.RandomBelow(1000);
    }
    const std::uint64_t drawn = s.t.random.state();
    for (const auto& b : buttonWindows) {
        s.windows.FormKalemtasAna->findChild<QPushButton*>(b.button)->click();
        EXPECT_EQ(s.t.random.state(), drawn) << b.className;
    }
}

// The side-by-side caption turns from start-up on, drawing from the shared source, before its
// window exists; the window, made later, shows the latest caption and turns with the one
// rotation of the run, so that each turn draws once.
TEST(KalemtasWindows, TheSideBySideCaptionTurnsFromStartUpOn) {
    Started s;
    ASSERT_NE(s.windows.captions, nullptr);
    QTimer* rotation = s.windows.captions->timer();
    EXPECT_TRUE(rotation->isActive());
    EXPECT_EQ(rotation->interval(), 3000);
    Random model;
    model.restore(s.t.random.state());
    std::string latest;
    for (int turn = 0; turn < 4; ++turn) {
        timeOut(rotation);
        latest = sideBySideCaption(model.RandomBelow(3));
        EXPECT_EQ(s.t.random.state(), model.state()) << turn;
    }

    auto* window = qobject_cast<TFormKalemtasEski*>(s.windows.FormKalemtasEski.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), latest);
    EXPECT_EQ(window->Timer1, rotation);
    for (int turn = 0; turn < 6; ++turn) {
        timeOut(rotation);
        EXPECT_EQ(window->windowTitle().toStdString(), sideBySideCaption(model.RandomBelow(3)));
        EXPECT_EQ(s.t.random.state(), model.state()) << turn;
    }
}

// Once a run's windows are gone, its context reaches none of them: a side-by-side window made
// with it later turns a caption of its own, and "Kodla aç" has nothing to open.
TEST(KalemtasWindows, AContextOutlivingItsRunReachesNothingOfIt) {
    TestContext t;
    { const KalemtasWindows ended = createKalemtasWindows(t.context); }
    EXPECT_FALSE(t.context.openByCode);
    TFormKalemtasEski window(t.context);
    EXPECT_EQ(window.Timer1->parent()->parent(), &window);
    EXPECT_TRUE(window.Timer1->isActive());
}

TEST(KalemtasWindows, EachButtonShowsItsWindowAndAgainTheSameOne) {
    for (const auto& b : buttonWindows) {
        Started s;
        SCOPED_TRACE(b.button);
        auto* button = s.windows.FormKalemtasAna->findChild<QPushButton*>(b.button);
        ASSERT_NE(button, nullptr);
        QWidget* window = (s.windows.*b.window).get();
        button->click();
        EXPECT_EQ(visibleWorksheets(s.windows), QList<QWidget*>{window});
        EXPECT_FALSE(window->isModal());
        button->click();
        EXPECT_EQ(visibleWorksheets(s.windows), QList<QWidget*>{window});
        EXPECT_EQ((s.windows.*b.window).get(), window);
    }
}

TEST(KalemtasWindows, SeveralWorksheetWindowsCanBeOpenAtOnce) {
    Started s;
    s.windows.FormKalemtasAna->Button1Sinif->click();
    s.windows.FormKalemtasAna->ButtonEski->click();
    EXPECT_TRUE(s.windows.FormKalemtasAltAltaTamSayfa->isVisible());
    EXPECT_TRUE(s.windows.FormKalemtasEski->isVisible());
}

TEST(KalemtasWindows, ClosingAWorksheetWindowHidesItWithItsContents) {
    Started s;
    s.windows.FormKalemtasAna->Button1Sinif->click();
    QWidget* window = s.windows.FormKalemtasAltAltaTamSayfa.get();
    auto* teacher = window->findChild<QLineEdit*>("Edit1");
    ASSERT_NE(teacher, nullptr);
    teacher->setText(QString::fromUtf8("Ayşe Öğretmen"));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    s.windows.FormKalemtasAna->Button1Sinif->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(teacher->text(), QString::fromUtf8("Ayşe Öğretmen"));
}

TEST(KalemtasWindows, ClosingTheLauncherEndsTheRunWhileWorksheetWindowsAreOpen) {
    Started s;
    TFormKalemtasAna& launcher = *s.windows.FormKalemtasAna;
    launcher.show();
    launcher.ButtonKesir->click();
    launcher.ButtonSayilar->click();
    // Any other window, such as an open preview, does not keep the program running either.
    QWidget other;
    other.show();
    QTimer::singleShot(0, &launcher, &QWidget::close);
    // Stops a run that would otherwise never end, with a code the test tells apart.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(KalemtasWindows, EveryCaptionBesideAControlIsWhollyVisible) {
    Started s;
    for (const auto& b : buttonWindows) {
        QWidget* window = (s.windows.*b.window).get();
        QList<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QComboBox*>(child) || qobject_cast<QLineEdit*>(child) ||
                               qobject_cast<QAbstractButton*>(child);
            // Qt's own inner parts (a menu bar's overflow button) are left out.
            if (input && child->isVisibleTo(window) && !child->objectName().startsWith("qt_")) {
                controls.append(child);
            }
        }
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->objectName().startsWith("Panel") || label->text().isEmpty() ||
                !label->isVisibleTo(window)) {
                continue;
            }
            const QRect text(label->pos(),
                             QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                   label->fontMetrics().height()));
            for (const QWidget* control : controls) {
                EXPECT_FALSE(text.intersects(control->geometry()))
                    << b.className << ": \"" << label->text().toStdString() << "\" runs under "
                    << control->objectName().toStdString();
            }
        }
    }
}

// Long kinds begin alike ("Çok basamaklı sayılarla basit" and "... eldeli"): cut off at the
// list's edge they would look the same, so the closed list shows every chosen item whole.
TEST(KalemtasWindows, EveryChosenItemIsShownWholeInItsClosedList) {
    Started s;
    for (const auto& b : buttonWindows) {
        QWidget* window = (s.windows.*b.window).get();
        if (window->objectName() == "TFormKalemtasEski") {
            continue; // the side-by-side window builds its lists itself
        }
        SCOPED_TRACE(b.className);
        const QList<QComboBox*> lists = window->findChildren<QComboBox*>();
        ASSERT_FALSE(lists.isEmpty());
        std::set<std::string> cut;
        chooseEveryCombination(lists, 0, [&] {
            for (const QComboBox* list : lists) {
                const auto* shown = dynamic_cast<const DropDownList*>(list);
                ASSERT_NE(shown, nullptr) << list->objectName().toStdString();
                const QString item = list->currentText();
                if (list->currentIndex() >= 0 &&
                    QFontMetrics(shown->shownFont()).horizontalAdvance(item) >
                        shownItemRoom(list)) {
                    cut.insert(list->objectName().toStdString() + " \"" + item.toStdString() +
                               "\"");
                }
            }
        });
        EXPECT_EQ(cut, std::set<std::string>{});
    }
}

namespace {

// One choice of the teacher's in a window's drop-down list.
struct ListChoice {
    const char* list;
    const char* item;
};

void chooseIn(QWidget* window, const std::vector<ListChoice>& choices) {
    for (const ListChoice& c : choices) {
        auto* list = window->findChild<QComboBox*>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr) << c.list;
        const int index = list->findText(QString::fromUtf8(c.item));
        ASSERT_GE(index, 0) << c.item;
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
}

} // namespace

// The print job says what the sheet is: the window's caption, the kind it was prepared with
// (a list changed afterwards does not rename it) and the date as the sheet shows it.
TEST(KalemtasWindows, EveryPrintedSheetIsNamedByItsWindowItsKindAndItsDate) {
    const struct {
        LazyWindow KalemtasWindows::*window;
        const char* buttons; // "ButtonKesir" or "Button"
        std::vector<ListChoice> choices;
        const char* date; // typed into Edit2, or none
        std::vector<ListChoice> afterPreparing;
        const char* title;
    } cases[] = {
        {&KalemtasWindows::FormKalemtasAltAltaTamSayfa,
         "Button",
         {{"ComboBox1", "Toplama"}, {"ComboBox2", "Eldesiz Toplama"}},
         nullptr,
         {{"ComboBox2", "Eldeli Toplama (Basit)"}},
         "Tam Sayfa - Toplama, Eldesiz Toplama - 05/03/2008"},
        {&KalemtasWindows::FormKalemtasAltAlta,
         "Button",
         {{"ComboBox1", "Bölme"}, {"ComboBox2", "Temel bölme (2-3. sınıf)"}},
         "12/04/2009",
         {},
         "Yarım Sayfa - Bölme, Temel bölme (2-3. sınıf) - 12/04/2009"},
        {&KalemtasWindows::FormKalemtasKesir,
         "ButtonKesir",
         {{"ComboBox1", "Çıkarma"},
          {"ComboBox2", "Tam Sayılı Kesir"},
          {"ComboBox3", "Paydaları Farklı"}},
         nullptr,
         {},
         "Kalemtas Kesir - Çıkarma, Tam Sayılı Kesir, Paydaları Farklı - 05/03/2008"},
        {&KalemtasWindows::FormKalemtasKesirAlistirma,
         "ButtonKesir",
         {{"ComboBox1", "Sadeleştirme"}, {"ComboBox2", "Basit Kesir"}},
         nullptr,
         {},
         "Kesir Alıştırmaları - Sadeleştirme, Basit Kesir - 05/03/2008"},
        {&KalemtasWindows::FormKalemtasSayilar,
         "Button",
         {{"ComboBox1", "Karşılaştırma"}},
         "",
         {{"ComboBox2", "Tek Sütun"}},
         "Sayı Alıştırmaları - Karşılaştırma"},
    };
    for (const auto& c : cases) {
        Started s;
        QWidget* window = (s.windows.*c.window).get();
        SCOPED_TRACE(window->objectName().toStdString());
        chooseIn(window, c.choices);
        if (c.date != nullptr) {
            window->findChild<QLineEdit*>("Edit2")->setText(QString::fromUtf8(c.date));
        }
        window->findChild<QPushButton*>(QString::fromLatin1(c.buttons) + "Hazirla")->click();
        chooseIn(window, c.afterPreparing);
        auto* print = window->findChild<QPushButton*>(QString::fromLatin1(c.buttons) + "Yazdir");
        ASSERT_TRUE(print->isEnabled());
        print->click();
        ASSERT_EQ(s.t.output.printed.size(), 1u);
        EXPECT_EQ(s.t.output.printed[0].documentTitle(), c.title);
        EXPECT_TRUE(
            s.t.output.printed[0].documentTitle().starts_with(window->windowTitle().toStdString()));
    }
}

// Tab follows each window from top to bottom: the lists, the teacher and date edits (and in
// the number window the copies below them), then the buttons from left to right.
TEST(KalemtasWindows, TabFollowsEveryWindowFromTopToBottom) {
    const char* columnWindow =
        "ComboBox1, ComboBox2, Edit1, Edit2, ButtonHazirla, ButtonBak, ButtonYazdir";
    const char* fractionWindow = "ComboBox1, ComboBox2, ComboBox3, Edit1, Edit2, "
                                 "ButtonKesirHazirla, ButtonKesirBak, ButtonKesirYazdir";
    const struct {
        LazyWindow KalemtasWindows::*window;
        const char* order;
    } cases[] = {
        {&KalemtasWindows::FormKalemtasAltAltaTamSayfa, columnWindow},
        {&KalemtasWindows::FormKalemtasAltAlta, columnWindow},
        {&KalemtasWindows::FormKalemtasKesir, fractionWindow},
        {&KalemtasWindows::FormKalemtasKesirAlistirma, fractionWindow},
        {&KalemtasWindows::FormKalemtasSayilar,
         "ComboBox1, ComboBox3, ComboBox2, Edit1, Edit2, "
         "ComboBox4, ButtonHazirla, ButtonBak, ButtonYazdir"},
        {&KalemtasWindows::FormKalemtasEski, "Edit1, ComboBox1, ComboBox2, CheckBox1, Button1"},
    };
    Started s;
    for (const auto& c : cases) {
        QWidget* window = (s.windows.*c.window).get();
        EXPECT_EQ(tabOrder(window), c.order) << window->objectName().toStdString();
    }
    EXPECT_EQ(tabOrder(s.windows.FormKalemtasAna.get()),
              "Button1Sinif, ButtonSayilar, ButtonKesir, ButtonKAlistirma, ButtonEski, "
              "ButtonYeni, ButtonHakkinda, Tikla, ButtonKodlaAc, ButtonOgretmenAnahtari");
}

// Tab really walks that way: the number window opens with the focus on its first list, and
// Tab goes down from there.
TEST(KalemtasWindows, TabKeyMovesDownTheNumberWindow) {
    Started s;
    QWidget* window = s.windows.FormKalemtasSayilar.get();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_NE(window->focusWidget(), nullptr);
    QStringList reached{window->focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        reached << window->focusWidget()->objectName();
    }
    // The buttons are off until a sheet is prepared, so Tab passes them by.
    EXPECT_EQ(reached.join(", ").toStdString(),
              "ComboBox1, ComboBox3, ComboBox2, Edit1, Edit2, ComboBox4");
}
