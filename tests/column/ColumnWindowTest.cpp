// SPDX-License-Identifier: GPL-3.0-or-later
// Both column windows as a teacher uses them: the frame and lists, the enabling rules,
// every kind prepared, looked at and printed, failures, and the header on both templates.
#include "column/ColumnWindow.h"
#include "ColumnModel.h"
#include "column/ColumnTemplates.h"
#include "support/ListChoice.h"
#include "support/TestContext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the real windows through their widgets and reads the results back from a TestContext,
// which holds the random source, the dialogs and the captured previews and prints. The usual path
// is to choose an operation in ComboBox1, then a kind in ComboBox2, press prepare, and then look
// or print. Expected problems come from model::draw run on a second Random in the same state, so
// window and model must draw the same numbers in the same order. Anything that changes the count
// or order of draws breaks these comparisons.
constexpr ColumnPage Full = ColumnPage::Full;
constexpr ColumnPage Half = ColumnPage::Half;

// The window takes the context by reference, so callers declare the TestContext before the window
// and it is destroyed after it. A page other than Full gets the half-page class.
std::unique_ptr<ColumnWindow> openWindow(ColumnPage page, AppContext& context) {
    if (page == Full) {
        return std::make_unique<TFormKalemtasAltAltaTamSayfa>(context);
    }
    return std::make_unique<TFormKalemtasAltAlta>(context);
}

// Converts the literals as UTF-8 and keeps their order, so comparing the result with a combo box
// checks the order of the items as well as their text.
QStringList utf8List(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* text : texts) {
        out << QString::fromUtf8(text);
    }
    return out;
}

// Look and print share one flag because these tests expect them to be enabled and greyed together.
// The checks are EXPECT, so one wrong button does not hide the state of the others, and the step
// text tells which row of a table failed.
void expectButtons(const ColumnWindow& w, bool prepare, bool lookAndPrint,
                   const std::string& step) {
    EXPECT_EQ(w.prepareButton->isEnabled(), prepare) << step;
    EXPECT_EQ(w.lookButton->isEnabled(), lookAndPrint) << step;
    EXPECT_EQ(w.printButton->isEnabled(), lookAndPrint) << step;
}

const char* pageName(ColumnPage page) {
    return page == Full ? "A4" : "A5";
}

} // namespace

TEST(ColumnWindow, BothWindowsOpenWithTheirFrameAndEmptyLists) {
    struct Case {
        ColumnPage page;
        const char* className;
        const char* caption;
        QSize size;
        const char* release;
    };
    for (const Case& c : {Case{Full,
                               "TFormKalemtasAltAltaTamSayfa",
                               "Tam Sayfa",
                               {207, 213},
                               "Yayın tarihi: 15/03/2008"},
                          Case{Half,
                               "TFormKalemtasAltAlta",
                               "Yarım Sayfa",
                               {202, 210},
                               "Yayın tarihi: 16/03/2008"}}) {
        SCOPED_TRACE(c.className);
        TestContext t;
        // Taken before the window is built, so that a seed or a draw made by the constructor shows
        // up in the comparison further down.
        const std::uint64_t before = t.random.state();
        const auto w = openWindow(c.page, t.context);
        EXPECT_EQ(w->objectName(), c.className);
        EXPECT_STREQ(w->metaObject()->className(), c.className);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->size(), c.size);
        EXPECT_EQ(w->Panel2->text(), QString::fromUtf8(c.release));
        EXPECT_EQ(items(w->ComboBox1), utf8List({"Toplama", "Çıkarma", "Çarpma", "Bölme"}));
        // Qt normally makes the first item current when a list is filled, so -1 with four items
        // present means that the window opens with no operation chosen.
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(w->ComboBox2->count(), 0);
        EXPECT_FALSE(w->ComboBox1->isEditable() || w->ComboBox2->isEditable());
        EXPECT_EQ(w->ComboBox1->geometry(), QRect(48, 48, 145, 21));
        EXPECT_EQ(w->ComboBox2->geometry(), QRect(48, 72, 145, 21));
        EXPECT_EQ(w->Edit1->text(), "");
        EXPECT_EQ(w->Edit2->text(), "05/03/2008");
        struct Caption {
            const char* name;
            const char* text;
            QPoint at;
        };
        for (const Caption& l :
             {Caption{"Label1", "İşlem :", {8, 56}}, Caption{"Label2", "Özellik :", {8, 80}},
              Caption{"Label3", "Öğrtm.", {8, 104}}, Caption{"Label4", "Tarih", {8, 128}}}) {
            // The captions are looked up by object name. findChild gives null when the name or the
            // type does not match, so the assertion after it must stop the test before the pointer
            // is used.
            const auto* label = w->findChild<QLabel*>(l.name);
            ASSERT_NE(label, nullptr) << l.name;
            EXPECT_EQ(label->text(), QString::fromUtf8(l.text)) << l.name;
            EXPECT_EQ(label->pos(), l.at) << l.name;
        }
        expectButtons(*w, false, false, "just opened");
        EXPECT_EQ(t.random.state(), before) << "the column windows do not seed";
        EXPECT_EQ(w->sheet().page(), c.page);
    }
}

// The states of the window as the teacher goes through the lists, prepares and changes
// their mind.
TEST(ColumnWindow, ListsEnableTheStepsAsTheTeacherChooses) {
    TestContext t;
    const auto w = openWindow(Full, t.context);
    struct Step {
        QComboBox* list; // nullptr: press "Yeni Hazırla"
        // For a row that presses the button this is just the label shown on failure; otherwise it
        // is the text to choose in the list.
        const char* item;
        // Number of kinds expected in ComboBox2 after the step. It changes with the operation, not
        // with the choice of a kind or a preparation.
        int kindCount;
        bool prepare;
        bool lookAndPrint;
    };
    // The rows build on each other: one window goes through them all, so each expectation depends
    // on the state the row before it left. Moving or inserting a row means working out the ones
    // after it again.
    const Step steps[] = {
        {nullptr, "prepare while greyed", 0, false, false},
        {w->ComboBox1, "Toplama", 4, false, false},
        {w->ComboBox2, "Eldesiz Toplama", 4, true, false},
        {nullptr, "prepare", 4, true, true},
        // Another kind keeps the previous sheet available until the next preparation.
        {w->ComboBox2, "Eldeli Toplama (Basit)", 4, true, true},
        // Another operation withdraws everything, even after a preparation.
        {w->ComboBox1, "Çarpma", 6, false, false},
        {w->ComboBox2, "Çarpım tablosu", 6, true, false},
        {nullptr, "prepare", 6, true, true},
        {w->ComboBox1, "Bölme", 2, false, false},
        {w->ComboBox1, "Çıkarma", 4, false, false},
    };
    for (const Step& step : steps) {
        if (step.list == nullptr) {
            // Qt ignores click() on a disabled button. That is what the first row relies on: the
            // press happens with nothing chosen, and the lists and buttons must stay as they were.
            w->prepareButton->click();
        } else {
            choose(step.list, step.item);
        }
        EXPECT_EQ(w->ComboBox2->count(), step.kindCount) << step.item;
        expectButtons(*w, step.prepare, step.lookAndPrint, step.item);
        // A new operation must also clear the chosen kind; otherwise a kind of the former
        // operation could seem selected while prepare is greyed. Rows that choose a kind or press
        // the button skip this check.
        if (step.list == w->ComboBox1) {
            EXPECT_EQ(w->ComboBox2->currentIndex(), -1) << step.item;
        }
    }
    // The last row of the table left subtraction chosen, so its kinds can be compared without
    // another choice. The other three operations are chosen below.
    EXPECT_EQ(items(w->ComboBox2), utf8List({"Tek Basamaklı Sayılarla", "20'den küçük sayılar ile",
                                             "Onluk bozmadan çıkarma", "Onluk bozarak çıkarma"}));
    choose(w->ComboBox1, "Çarpma");
    EXPECT_EQ(items(w->ComboBox2),
              utf8List({"Tek Basamaklı Sayılarla", "Çarpım tablosu", "Eldesiz çarpma",
                        "Tek basamaklı sayı ile eldeli", "Çok basamaklı sayılarla basit",
                        "Çok basamaklı sayılarla eldeli"}));
    choose(w->ComboBox1, "Bölme");
    EXPECT_EQ(items(w->ComboBox2),
              utf8List({"Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)"}));
    choose(w->ComboBox1, "Toplama");
    EXPECT_EQ(items(w->ComboBox2),
              utf8List({"Tek Basamaklı Sayılarla", "Eldesiz Toplama", "Eldeli Toplama (Basit)",
                        "Eldeli sayılarla karışık"}));
}

namespace {

// Every kind with each window's default answers, as Cancel at every question gives them.
struct KindDefaults {
    const char* operation;
    const char* kind;
    // Answers in the order the questions are asked, for the full page. The two lists are separate
    // because the windows fall back to different values: "Eldesiz Toplama" uses 2 on the full page
    // and 4 on the half page.
    std::vector<int> full;
    std::vector<int> half;
};

// One row for each kind in the lists checked above: 4 for addition, 4 for subtraction, 6 for
// multiplication and 2 for division, 16 in all. A kind added to a window is not exercised by the
// test below until it has a row here.
const KindDefaults kindDefaults[] = {
    {"Toplama", "Tek Basamaklı Sayılarla", {9}, {9}},
    {"Toplama", "Eldesiz Toplama", {2}, {4}},
    {"Toplama", "Eldeli Toplama (Basit)", {}, {}},
    {"Toplama", "Eldeli sayılarla karışık", {2}, {4}},
    {"Çıkarma", "Tek Basamaklı Sayılarla", {9}, {9}},
    {"Çıkarma", "20'den küçük sayılar ile", {}, {}},
    {"Çıkarma", "Onluk bozmadan çıkarma", {2}, {4}},
    {"Çıkarma", "Onluk bozarak çıkarma", {2}, {4}},
    {"Çarpma", "Tek Basamaklı Sayılarla", {4}, {4}},
    {"Çarpma", "Çarpım tablosu", {4}, {4}},
    {"Çarpma", "Eldesiz çarpma", {2}, {4}},
    {"Çarpma", "Tek basamaklı sayı ile eldeli", {2, 4}, {4, 4}},
    {"Çarpma", "Çok basamaklı sayılarla basit", {3, 2, 5}, {3, 2, 5}},
    {"Çarpma", "Çok basamaklı sayılarla eldeli", {3, 2}, {4, 2}},
    {"Bölme", "Temel bölme (2-3. sınıf)", {4, 4}, {4, 4}},
    {"Bölme", "İleri seviye bölme (3-4-5. sınıf)", {2, 1}, {4, 1}},
};

// The number cells of a page against the model: column cells, or dividend and divisor.
void expectNumbers(const report::Report& page, const model::Sheet& expected, bool division) {
    // A division page holds 35 or 30 problems, told apart by whether a 35th dividend cell exists;
    // a column page holds 50.
    const int count = division ? (page.has(column_cells::dividend(35)) ? 35 : 30) : 50;
    // Must hold before the loop, which indexes the entries up to count - 1. A failed ASSERT leaves
    // this helper but not the test that called it, so the caller carries on with its next check.
    ASSERT_EQ(static_cast<int>(expected.entries.size()), count);
    for (int k = 1; k <= count; ++k) {
        // Cells are numbered from 1 and the entries from 0, so cell 50 is compared with entry 49.
        const model::Entry& e = expected.entries[static_cast<std::size_t>(k - 1)];
        const std::string first = division ? column_cells::dividend(k) : column_cells::upper(k);
        const std::string second = division ? column_cells::divisor(k) : column_cells::lower(k);
        // Stops at the first wrong number, because one draw too many or too few shifts the numbers
        // after it and would otherwise report the same cause dozens of times.
        ASSERT_EQ(page.cell(first).text(), std::to_string(e.first)) << "entry " << k;
        ASSERT_EQ(page.cell(second).text(), std::to_string(e.second)) << "entry " << k;
    }
    // Sign and rule are compared on column pages alone. The model gives the rule in pixels and the
    // page holds millimetres, so the widths are compared after conversion, with a small tolerance
    // for rounding.
    if (!division) {
        for (int k = 1; k <= 50; ++k) {
            EXPECT_EQ(page.cell(column_cells::sign(k)).text(), expected.sign);
            EXPECT_NEAR(page.cell(column_cells::rule(k)).box.width,
                        report::pixelsToMm(expected.ruleWidth), 1e-9);
        }
    }
}

} // namespace

// Clicked as a teacher would, one kind after another from one random sequence: the page
// looked at is the operation's template with the problems the draws give, and printing
// afterwards prints the very same page.
TEST(ColumnWindow, EveryKindPreparesLooksAndPrintsTheSameSheet) {
    for (const ColumnPage page : {Full, Half}) {
        SCOPED_TRACE(pageName(page));
        TestContext t;
        const auto w = openWindow(page, t.context);
        t.random.seed(15032008);
        // The second generator starts from the same seed and is advanced by the model alone.
        // Neither is seeded again between kinds, so a kind that draws a wrong count also upsets
        // the kinds that follow it.
        Random replay;
        replay.seed(15032008);
        for (std::size_t index = 0; index < std::size(kindDefaults); ++index) {
            const KindDefaults& c = kindDefaults[index];
            SCOPED_TRACE(std::string(c.operation) + " / " + c.kind);
            // The operation has to come first: choosing it refills the kind list and clears the
            // kind, so the reverse order would lose the choice.
            choose(w->ComboBox1, c.operation);
            choose(w->ComboBox2, c.kind);
            w->prepareButton->click();
            w->lookButton->click();
            w->printButton->click();
            // The captured pages pile up over the loop, one preview and one print per kind, so
            // index + 1 proves that neither button was ignored or acted twice. It also guards the
            // back() calls below.
            ASSERT_EQ(t.output.previews.size(), index + 1);
            ASSERT_EQ(t.output.printed.size(), index + 1);
            const bool division = std::string(c.operation) == "Bölme";
            const report::Report& looked = t.output.previews.back();
            EXPECT_EQ(looked.name, division ? "QuickRep2" : "QuickRep1");
            EXPECT_EQ(looked.page.paperWidth, page == Full ? 210 : 148);
            // Called exactly once per kind, since it moves replay forward; a second call would
            // give the next numbers. Both the preview and the print are compared with this one
            // result.
            const model::Sheet expected = model::draw(
                c.operation, c.kind, page == Full, page == Full ? c.full : c.half, false, replay);
            expectNumbers(looked, expected, division);
            expectNumbers(t.output.printed.back(), expected, division);
        }
        // Equal end states also catch a surplus draw that leaves no trace in the cells, such as
        // one made after the last problem of the last kind.
        EXPECT_EQ(t.random.state(), replay.state());
    }
}

// Look gives the preview the key of the sheet shown, computed without a draw; print sends
// the pupil's sheet only.
TEST(ColumnWindow, LookHandsTheSheetsAnswerKeyToThePreview) {
    for (const ColumnPage page : {Full, Half}) {
        for (const auto& [operation, kind] : {std::pair{"Toplama", "Eldesiz Toplama"},
                                              std::pair{"Bölme", "Temel bölme (2-3. sınıf)"}}) {
            SCOPED_TRACE(std::string(pageName(page)) + " " + operation);
            TestContext t;
            const auto w = openWindow(page, t.context);
            choose(w->ComboBox1, operation);
            choose(w->ComboBox2, kind);
            w->prepareButton->click();
            // Taken after the preparation, which does draw, so the comparison covers just looking
            // and printing.
            const auto before = t.random.state();
            w->lookButton->click();
            w->printButton->click();
            EXPECT_EQ(t.random.state(), before) << "the key draws nothing";
            ASSERT_EQ(t.output.previews.size(), 1u);
            ASSERT_EQ(t.output.previewedKeys.size(), 1u);
            const report::Report& key = t.output.previewedKeys[0];
            EXPECT_EQ(key.name, t.output.previews[0].name);
            EXPECT_EQ(key.cell("LabelAdiSoyadi").text(), "CEVAP ANAHTARI");
            const bool division = std::string(operation) == "Bölme";
            const report::Report& sheet = t.output.previews[0];
            // The first problem is read from the preview itself and not from the model, so the key
            // is checked against the sheet the teacher sees.
            const long long first = std::stoll(
                sheet.cell(division ? column_cells::dividend(1) : column_cells::upper(1)).text());
            const long long second = std::stoll(
                sheet.cell(division ? column_cells::divisor(1) : column_cells::lower(1)).text());
            // Integer division drops the remainder, as the quotient cell expects: 17 and 5 would
            // give 3. For the addition kind, 12 and 5 would give 17.
            const std::string answer = std::to_string(division ? first / second : first + second);
            EXPECT_EQ(key.cell(division ? "KeyQuotient1" : "KeyResult1").text(), answer);
            ASSERT_EQ(t.output.printed.size(), 1u);
            EXPECT_FALSE(t.output.printed[0].has(division ? "KeyQuotient1" : "KeyResult1"));
        }
    }
}

// Typed answers reach the generator in the order asked; a fallback stays a window's own.
TEST(ColumnWindow, AnswersTypedInTheBoxesShapeTheSheet) {
    struct Case {
        ColumnPage page;
        std::vector<std::string> typed;
        // 0 marks the row whose text cannot be converted; it ends after the error check and no
        // sheet is compared.
        int digits; // as the model reads the answer
    };
    for (const Case& c : {Case{Full, {"7"}, 7}, Case{Half, {"7"}, 7}, Case{Half, {"abc"}, 0}}) {
        TestContext t;
        // The script is put in place before the preparation, because the questions are asked when
        // the button is pressed.
        t.dialogs = ScriptedDialogs(c.typed);
        const auto w = openWindow(c.page, t.context);
        choose(w->ComboBox1, "Toplama");
        choose(w->ComboBox2, "Eldesiz Toplama");
        w->prepareButton->click();
        ASSERT_EQ(t.dialogs.questions.size(), 1u);
        EXPECT_EQ(t.dialogs.questions[0].prompt, "En fazla kaç basamaklı olsun?");
        if (c.digits == 0) {
            EXPECT_EQ(t.dialogs.errors,
                      std::vector<std::string>{"'abc' is not a valid integer value"});
            continue;
        }
        w->lookButton->click();
        Random replay;
        // The window's generator is not seeded in this test, so the comparison relies on
        // TestContext starting it in the state that seed(1) gives.
        replay.seed(1);
        expectNumbers(
            t.output.previews.at(0),
            model::draw("Toplama", "Eldesiz Toplama", c.page == Full, {c.digits}, false, replay),
            false);
    }
}

// A conversion error and the refused empty range: the message, an empty table, no header
// step, and look and print as they were, so the earlier sheet's rule and sign remain.
TEST(ColumnWindow, FailedPreparationShowsItsMessageAndRunsNoHeaderStep) {
    struct Case {
        const char* operation;
        const char* kind;
        const char* earlierKind; // of the same operation, prepared before the failure
        std::vector<std::string> typed;
        // In each row either this or the message is filled, and the empty one means that no box of
        // that sort may appear.
        std::string error;   // shown in an error box
        std::string message; // shown in an information box
    };
    // The rows fail at different points: "2,5" is refused at the first question, while "iki" comes
    // after a valid "3". In the last row both answers can be read, but a largest number of 2
    // without zero is below the 3 that the message demands.
    const Case cases[] = {
        {"Çarpma",
         "Tek basamaklı sayı ile eldeli",
         "Çarpım tablosu",
         {"3", "iki"},
         "'iki' is not a valid integer value",
         ""},
        {"Toplama",
         "Eldesiz Toplama",
         "Eldeli Toplama (Basit)",
         {""},
         "'' is not a valid integer value",
         ""},
        {"Toplama",
         "Eldesiz Toplama",
         "Eldeli Toplama (Basit)",
         {"2,5"},
         "'2,5' is not a valid integer value",
         ""},
        {"Çıkarma",
         "Tek Basamaklı Sayılarla",
         "20'den küçük sayılar ile",
         {"2", "hayır"},
         "",
         "Sıfır istenmediğinde en büyük sayı en az 3 olmalıdır."},
    };
    for (const ColumnPage page : {Full, Half}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(pageName(page)) + " " + c.kind);
            TestContext t;
            const auto w = openWindow(page, t.context);

            // Never prepared: the buttons stay greyed.
            choose(w->ComboBox1, c.operation);
            choose(w->ComboBox2, c.kind);
            t.dialogs = ScriptedDialogs(c.typed);
            // The operation and kind are chosen, so prepare stays enabled and the teacher can try
            // again, but there is no sheet yet to look at.
            w->prepareButton->click();
            expectButtons(*w, true, false, "failed first preparation");

            // After a good sheet from another kind of the same operation.
            t.dialogs = ScriptedDialogs();
            choose(w->ComboBox2, c.earlierKind);
            w->Edit1->setText(QStringLiteral("Ali"));
            w->prepareButton->click();
            // A copy, not a reference: the failing preparation below works on the same sheet, and
            // the earlier sign and rule must survive for the comparison.
            const report::Report earlier = w->sheet().columnTemplate();
            choose(w->ComboBox2, c.kind);
            // Name and date both differ from those of the good sheet, so a header step that ran
            // after the failure would show "Veli" and "yarın" on the page.
            w->Edit1->setText(QStringLiteral("Veli"));
            w->Edit2->setText(QStringLiteral("yarın"));
            // A new ScriptedDialogs also starts with empty records, so the lists compared below
            // hold the boxes of this last failure and not those of the first one.
            t.dialogs = ScriptedDialogs(c.typed);
            w->prepareButton->click();

            EXPECT_EQ(t.dialogs.errors, c.error.empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.error});
            EXPECT_EQ(t.dialogs.messages, c.message.empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.message});
            expectButtons(*w, true, true, "failed after a good sheet");
            // The problem table is used from index 1 to 50, as the cells are numbered; index 0 is
            // left out.
            for (int k = 1; k <= 50; ++k) {
                EXPECT_EQ(w->sheet().problems()[static_cast<std::size_t>(k)].FirstNumber, "");
            }
            w->lookButton->click();
            const report::Report& looked = t.output.previews.at(0);
            EXPECT_EQ(looked.cell("QRLabel53").text(), "Hazırlayan: Ali");
            // The date the window opened with, since the date box had not been touched when the
            // good sheet was prepared.
            EXPECT_EQ(looked.cell("QRLabel54").text(), "05/03/2008");
            // The first and the last cell stand for the page: the numbers are gone, while the sign
            // and the rule width still equal those of the earlier sheet.
            for (int k : {1, 50}) {
                EXPECT_EQ(looked.cell(column_cells::upper(k)).text(), "");
                EXPECT_EQ(looked.cell(column_cells::sign(k)).text(),
                          earlier.cell(column_cells::sign(k)).text());
                EXPECT_EQ(looked.cell(column_cells::rule(k)).box.width,
                          earlier.cell(column_cells::rule(k)).box.width);
            }
        }
    }
}

// The sheet follows the last preparation, not the lists. After the switch to another kind, look
// must still show the "Eldesiz Toplama" problems, drawn with 4, the half page's default answer,
// from the generator's starting state.
TEST(ColumnWindow, AnotherKindWithoutPreparingStillShowsThePreviousSheet) {
    TestContext t;
    const auto w = openWindow(Half, t.context);
    choose(w->ComboBox1, "Toplama");
    choose(w->ComboBox2, "Eldesiz Toplama");
    w->prepareButton->click();
    choose(w->ComboBox2, "Eldeli Toplama (Basit)");
    w->lookButton->click();
    Random replay;
    replay.seed(1);
    expectNumbers(t.output.previews.at(0),
                  model::draw("Toplama", "Eldesiz Toplama", false, {4}, false, replay), false);
}

// The header step writes both templates, whichever is printed later, with each one's cells.
TEST(ColumnWindow, HeaderGoesOnBothTemplates) {
    struct Case {
        ColumnPage page;
        // The cell names cannot be shared between the pages: QRLabel61 holds the date on the full
        // page but the teacher on the half page.
        const char* divisionTeacher;
        const char* divisionDate;
    };
    for (const Case& c :
         {Case{Full, "QRLabel51", "QRLabel61"}, Case{Half, "QRLabel61", "QRLabel62"}}) {
        TestContext t;
        const auto w = openWindow(c.page, t.context);
        w->Edit1->setText(QString::fromUtf8("Ayşe Öz"));
        w->Edit2->setText(QString());
        choose(w->ComboBox1, "Toplama");
        choose(w->ComboBox2, "Eldeli Toplama (Basit)");
        w->prepareButton->click();
        // Held as references so that the checks after the second preparation read the updated
        // templates. An addition kind is prepared here, yet the division template must receive the
        // header as well.
        const report::Report& column = w->sheet().columnTemplate();
        const report::Report& division = w->sheet().divisionTemplate();
        EXPECT_EQ(column.cell("QRLabel53").text(), "Hazırlayan: Ayşe Öz");
        EXPECT_EQ(column.cell("QRLabel54").text(), "");
        EXPECT_EQ(division.cell(c.divisionTeacher).text(), "Hazırlayan: Ayşe Öz");
        EXPECT_EQ(division.cell(c.divisionDate).text(), "");

        // An empty name leaves the teacher cell empty, not the dotted design text.
        w->Edit1->setText(QString());
        // The kind is still chosen after the first preparation, so prepare can be pressed again
        // without touching the lists.
        w->prepareButton->click();
        EXPECT_EQ(column.cell("QRLabel53").text(), "");
        EXPECT_EQ(division.cell(c.divisionTeacher).text(), "");
    }
}

// Look and print fill a copy of the template: the sheet's own templates keep their empty
// number cells however often the teacher looks, whichever operation was shown.
TEST(ColumnWindow, LookingAndPrintingLeaveTheTemplatesEmpty) {
    struct Case {
        const char* operation;
        const char* kind;
        std::string firstNumberCell; // of the page shown
    };
    // One window serves both operations, so the second round also shows that looking at the
    // addition sheet left nothing behind in the templates.
    TestContext t;
    const auto w = openWindow(Full, t.context);
    for (const Case& c : {Case{"Toplama", "Eldeli Toplama (Basit)", column_cells::upper(1)},
                          Case{"Bölme", "Temel bölme (2-3. sınıf)", column_cells::dividend(1)}}) {
        SCOPED_TRACE(c.operation);
        choose(w->ComboBox1, c.operation);
        choose(w->ComboBox2, c.kind);
        w->prepareButton->click();
        w->lookButton->click();
        w->printButton->click();
        // Proves that the page shown was really filled; without it, the emptiness checks below
        // would also pass if look and print wrote no numbers at all.
        EXPECT_FALSE(t.output.previews.back().cell(c.firstNumberCell).text().empty());
        EXPECT_FALSE(t.output.printed.back().cell(c.firstNumberCell).text().empty());
        // 30 is the highest number sure to exist on both templates, since a division page may stop
        // there while a column page goes on to 50.
        for (int k : {1, 30}) {
            for (const report::Cell* cell :
                 {&w->sheet().columnTemplate().cell(column_cells::upper(k)),
                  &w->sheet().divisionTemplate().cell(column_cells::dividend(k))}) {
                // A cell without lines counts as empty and is tested first, so text() is asked
                // only of a cell that has some.
                EXPECT_TRUE(cell->lines.empty() || cell->text().empty()) << cell->name;
            }
        }
    }
}
