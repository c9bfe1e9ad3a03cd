// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WorksheetFrame.h"
#include "common/Errors.h"
#include "support/Keys.h"
#include "support/TestContext.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Opens the frame's protected steps to the tests, and connects the buttons to them as a
// window connects them to its handlers.
class Frame : public WorksheetFrame {
public:
    using WorksheetFrame::attachSheet;
    using WorksheetFrame::setCopiesPerPrint;

    Frame(const WindowLayout& layout, AppContext& appContext) : WorksheetFrame(layout, appContext) {
        connect(prepareButton, &QPushButton::clicked, this, [this] { prepareSheet(); });
        connect(lookButton, &QPushButton::clicked, this, [this] { previewSheet(); });
        connect(printButton, &QPushButton::clicked, this, [this] { printSheet(); });
    }
};

// Stands for a window's sheet: its preparation does what the test says; it keeps the
// selections it was prepared from and the texts its header step was given, and gives one
// page named after the number of header steps so far.
struct RecordingSheet {
    void prepare(const std::string& selection, Dialogs&, Random&) {
        preparation();
        preparedFrom.push_back(selection);
    }
    void applyHeader(const std::string& teacher, const std::string& date) {
        headers.emplace_back(teacher, date);
    }
    std::vector<report::Report> pages() const {
        report::Report page;
        page.name = "sheet " + std::to_string(headers.size());
        return {page};
    }
    // Key pages only where the test gives the sheet a key, named like its page.
    std::vector<report::Report> keyPages() const {
        if (!hasKey) {
            return {};
        }
        report::Report page;
        page.name = "key " + std::to_string(headers.size());
        return {page};
    }

    bool hasKey = false;

    std::function<void()> preparation = [] {};
    std::vector<std::string> preparedFrom;
    std::vector<std::pair<std::string, std::string>> headers;
};

// A frame with a recording sheet attached, prepared from the teacher's name as its
// "selection" so that the tests can see when the selection is read.
struct AttachedFrame {
    explicit AttachedFrame(WindowLayout (*layout)()) : frame(layout(), t.context) {
        frame.attachSheet(sheet, [this] { return frame.Edit1->text().toStdString(); });
        frame.prepareButton->setEnabled(true);
    }

    TestContext t;
    Frame frame;
    RecordingSheet sheet;
};

struct Expected {
    WindowLayout (*layout)();
    const char* className;
    const char* caption;
    QSize size;
    const char* prepareName;
    const char* release;
    bool hint;
};

const Expected windows[] = {
    {halfPageColumnFrame,
     "TFormKalemtasAltAlta",
     "Yarım Sayfa",
     {202, 210},
     "ButtonHazirla",
     "Yayın tarihi: 16/03/2008",
     false},
    {fullPageColumnFrame,
     "TFormKalemtasAltAltaTamSayfa",
     "Tam Sayfa",
     {207, 213},
     "ButtonHazirla",
     "Yayın tarihi: 15/03/2008",
     false},
    {fractionOperationFrame,
     "TFormKalemtasKesir",
     "Kalemtas Kesir",
     {197, 225},
     "ButtonKesirHazirla",
     "Yapım tarihi: 08/04/2008",
     true},
    {fractionExerciseFrame,
     "TFormKalemtasKesirAlistirma",
     "Kesir Alıştırmaları",
     {197, 225},
     "ButtonKesirHazirla",
     "Yapım tarihi: 28/12/2008",
     true},
    {numberExerciseFrame,
     "TFormKalemtasSayilar",
     "Sayı Alıştırmaları",
     {207, 250},
     "ButtonHazirla",
     "Yayın tarihi: 10/05/2008",
     false},
};

} // namespace

TEST(WorksheetFrame, EachWindowStartsWithItsFrame) {
    for (const auto& w : windows) {
        TestContext t;
        Frame frame(w.layout(), t.context);
        SCOPED_TRACE(w.className);
        EXPECT_EQ(frame.objectName(), w.className);
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(w.caption));
        EXPECT_EQ(frame.size(), w.size);
        EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(frame.prepareButton->objectName(), w.prepareName);
        EXPECT_EQ(frame.prepareButton->text(), QString::fromUtf8("Yeni Hazırla"));
        EXPECT_EQ(frame.lookButton->text(), "Bak");
        EXPECT_EQ(frame.printButton->text(), QString::fromUtf8("Yazdır"));
        for (QPushButton* b : {frame.prepareButton, frame.lookButton, frame.printButton}) {
            EXPECT_FALSE(b->isEnabled());
        }
        EXPECT_EQ(frame.Edit2->text(), "05/03/2008");
        EXPECT_TRUE(frame.Edit1->text().isEmpty());
        EXPECT_EQ(frame.Panel2->text(), QString::fromUtf8(w.release));
        EXPECT_EQ(frame.printButton->toolTip().isEmpty(), !w.hint);
        // Every control lies inside the client area.
        for (QWidget* child : frame.findChildren<QWidget*>()) {
            EXPECT_TRUE(frame.rect().contains(child->geometry()))
                << child->objectName().toStdString();
        }
    }
}

// Enter presses the focused button, as on Windows; in Qt only dialogs do that by themselves.
TEST(WorksheetFrame, EnterPressesTheFocusedButton) {
    for (const auto& w : windows) {
        SCOPED_TRACE(w.className);
        AttachedFrame a(w.layout);
        Frame& frame = a.frame;
        // Enter in an edit presses nothing.
        QSignalSpy clicked(frame.prepareButton, &QPushButton::clicked);
        pressOnFocused(frame.Edit1, Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 0);

        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
        for (const Qt::Key key : keys) {
            EXPECT_EQ(pressesByKey(frame.prepareButton, key), 1) << key;
        }
        EXPECT_EQ(a.sheet.headers.size(), std::size(keys));
        for (QPushButton* b : {frame.lookButton, frame.printButton}) {
            ASSERT_TRUE(b->isEnabled());
            for (const Qt::Key key : keys) {
                EXPECT_EQ(pressesByKey(b, key), 1) << b->objectName().toStdString() << " " << key;
            }
        }
        EXPECT_EQ(a.t.output.previews.size(), std::size(keys));
        EXPECT_EQ(a.t.output.printed.size(), std::size(keys));
    }
}

TEST(WorksheetFrame, CaptionsFitTheirControls) {
    for (const auto& w : windows) {
        TestContext t;
        Frame frame(w.layout(), t.context);
        for (QPushButton* b : {frame.prepareButton, frame.lookButton, frame.printButton}) {
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
                << b->objectName().toStdString();
        }
    }
}

TEST(WorksheetFrame, FailedPreparationShowsItsMessageAndLeavesTheButtons) {
    struct Case {
        const char* name;
        std::function<void()> preparation;
        std::vector<std::string> errors;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"conversion error",
         [] { throw ConversionError("abc"); },
         {"'abc' is not a valid integer value"},
         {}},
        {"refusal", [] { throw PreparationRefused("daha büyük"); }, {}, {"daha büyük"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttachedFrame a(fullPageColumnFrame);
        a.sheet.preparation = c.preparation;
        a.frame.prepareButton->click();
        EXPECT_EQ(a.t.dialogs.errors, c.errors);
        EXPECT_EQ(a.t.dialogs.messages, c.messages);
        EXPECT_TRUE(a.sheet.headers.empty());
        EXPECT_FALSE(a.frame.lookButton->isEnabled());
        EXPECT_FALSE(a.frame.printButton->isEnabled());
    }
}

TEST(WorksheetFrame, PreparingRunsTheHeaderStepOnlyAfterAGoodPreparation) {
    AttachedFrame a(halfPageColumnFrame);
    a.frame.Edit1->setText(QString::fromUtf8("Ayşe"));
    a.frame.Edit2->clear();
    a.sheet.preparation = [] { throw ConversionError("abc"); };
    a.frame.prepareButton->click();
    EXPECT_TRUE(a.sheet.headers.empty());
    EXPECT_FALSE(a.frame.lookButton->isEnabled());
    EXPECT_FALSE(a.frame.printButton->isEnabled());

    a.sheet.preparation = [] {};
    a.frame.prepareButton->click();
    EXPECT_EQ(a.sheet.preparedFrom, std::vector<std::string>{"Ayşe"});
    EXPECT_EQ(a.sheet.headers, (std::vector<std::pair<std::string, std::string>>{{"Ayşe", ""}}));
    EXPECT_TRUE(a.frame.lookButton->isEnabled());
    EXPECT_TRUE(a.frame.printButton->isEnabled());
    EXPECT_TRUE(a.t.dialogs.errors.size() == 1 && a.t.dialogs.messages.empty());
}

// Look shows the sheet's pages once; print sends them once per copy, with the copy count
// read when "Yazdır" is pressed. Neither prepares again.
TEST(WorksheetFrame, LookAndPrintShowTheSheetsPagesAsTheyStand) {
    for (const int copies : {1, 3}) {
        SCOPED_TRACE(copies);
        AttachedFrame a(numberExerciseFrame);
        int copiesAsked = 0;
        a.frame.setCopiesPerPrint([&] {
            ++copiesAsked;
            return copies;
        });
        a.frame.prepareButton->click();
        EXPECT_EQ(copiesAsked, 0);
        a.frame.lookButton->click();
        a.frame.printButton->click();
        EXPECT_EQ(copiesAsked, 1);
        ASSERT_EQ(a.t.output.previews.size(), 1u);
        EXPECT_EQ(a.t.output.previews[0].name, "sheet 1");
        ASSERT_EQ(a.t.output.printed.size(), static_cast<std::size_t>(copies));
        for (const report::Report& job : a.t.output.printed) {
            EXPECT_EQ(job.name, "sheet 1");
        }
        EXPECT_EQ(a.sheet.preparedFrom.size(), 1u);
    }
}

// Look hands the preview the sheet's pages and its key's pages, which the preview's switch
// shows; print sends the pupil's sheet only, the key never.
TEST(WorksheetFrame, LookHandsTheKeyToThePreviewAndPrintSendsOnlyTheSheet) {
    for (const bool hasKey : {false, true}) {
        SCOPED_TRACE(hasKey);
        AttachedFrame a(fullPageColumnFrame);
        a.sheet.hasKey = hasKey;
        a.frame.prepareButton->click();
        a.frame.lookButton->click();
        a.frame.printButton->click();
        ASSERT_EQ(a.t.output.previews.size(), 1u);
        EXPECT_EQ(a.t.output.previews[0].name, "sheet 1");
        ASSERT_EQ(a.t.output.previewedKeys.size(), hasKey ? 1u : 0u);
        if (hasKey) {
            EXPECT_EQ(a.t.output.previewedKeys[0].name, "key 1");
        }
        ASSERT_EQ(a.t.output.printed.size(), 1u);
        EXPECT_EQ(a.t.output.printed[0].name, "sheet 1");
    }
}

// A class set of slow sheets: past a second a box shows how far it is and offers "İptal";
// cancelling gives no set and no message, and the window's own sheet stays.
TEST(WorksheetFrame, AClassSetOfSlowSheetsShowsItsProgressPastASecond) {
    AttachedFrame a(fullPageColumnFrame);
    a.frame.prepareButton->click();
    a.frame.lookButton->click();
    ASSERT_EQ(a.t.output.prepared.size(), 1u);
    ASSERT_TRUE(a.t.output.prepared[0].prepareClassSet);
    a.t.dialogs = ScriptedDialogs({"30"});
    QElapsedTimer clock;
    a.sheet.preparation = [] { QTest::qSleep(150); };
    qint64 shownAfter = -1;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = a.frame.findChild<QProgressDialog*>(QStringLiteral("preparationProgress"));
        if (box != nullptr && box->isVisible() && shownAfter < 0) {
            shownAfter = clock.elapsed();
            auto* cancelButton = box->findChild<QPushButton*>();
            ASSERT_NE(cancelButton, nullptr);
            EXPECT_EQ(cancelButton->text(), QStringLiteral("İptal"));
            box->cancel();
        }
    });
    watch.start();
    clock.start();
    a.t.output.prepared[0].prepareClassSet();
    watch.stop();
    EXPECT_GE(shownAfter, 1000) << "not before a second";
    EXPECT_LT(shownAfter, 4000) << "the set was cancelled at once, not prepared whole";
    EXPECT_EQ(a.t.output.prepared.size(), 1u) << "no set";
    EXPECT_TRUE(a.t.dialogs.errors.empty());
    EXPECT_TRUE(a.t.dialogs.messages.empty());
}
