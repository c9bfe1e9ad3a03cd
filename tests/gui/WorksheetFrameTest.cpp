#include "gui/WorksheetFrame.h"
#include "common/Errors.h"
#include "support/Keys.h"
#include "support/TestContext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Opens the frame's protected steps to the tests.
class Frame : public WorksheetFrame {
public:
    using WorksheetFrame::prepareGuarded;
    using WorksheetFrame::prepareSheet;
    using WorksheetFrame::WorksheetFrame;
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
        TestContext t;
        Frame frame(w.layout(), t.context);
        SCOPED_TRACE(w.className);
        for (QPushButton* b : {frame.prepareButton, frame.lookButton, frame.printButton}) {
            b->setEnabled(true);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                EXPECT_EQ(pressesByKey(b, key), 1) << b->objectName().toStdString() << " " << key;
            }
        }
        // Enter in an edit presses nothing.
        QSignalSpy clicked(frame.prepareButton, &QPushButton::clicked);
        pressOnFocused(frame.Edit1, Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 0);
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
    TestContext t;
    Frame frame(fullPageColumnFrame(), t.context);
    EXPECT_FALSE(frame.prepareGuarded([] { throw ConversionError("abc"); }));
    ASSERT_EQ(t.dialogs.errors.size(), 1u);
    EXPECT_EQ(t.dialogs.errors[0], "'abc' is not a valid integer value");
    EXPECT_FALSE(frame.prepareGuarded([] { throw PreparationRefused("daha büyük"); }));
    ASSERT_EQ(t.dialogs.messages.size(), 1u);
    EXPECT_FALSE(frame.lookButton->isEnabled());
    EXPECT_TRUE(frame.prepareGuarded([] {}));
}

// Stands for a window's sheet: keeps the texts its header step was given.
struct HeaderRecorder {
    void applyHeader(const std::string& teacher, const std::string& date) {
        headers.emplace_back(teacher, date);
    }
    std::vector<std::pair<std::string, std::string>> headers;
};

TEST(WorksheetFrame, PreparingRunsTheHeaderStepOnlyAfterAGoodPreparation) {
    TestContext t;
    Frame frame(halfPageColumnFrame(), t.context);
    HeaderRecorder sheet;
    frame.Edit1->setText(QString::fromUtf8("Ayşe"));
    frame.Edit2->clear();
    frame.prepareSheet(sheet, [] { throw ConversionError("abc"); });
    EXPECT_TRUE(sheet.headers.empty());
    EXPECT_FALSE(frame.lookButton->isEnabled());
    EXPECT_FALSE(frame.printButton->isEnabled());

    frame.prepareSheet(sheet, [] {});
    EXPECT_EQ(sheet.headers, (std::vector<std::pair<std::string, std::string>>{{"Ayşe", ""}}));
    EXPECT_TRUE(frame.lookButton->isEnabled());
    EXPECT_TRUE(frame.printButton->isEnabled());
}
