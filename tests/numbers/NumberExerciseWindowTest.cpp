// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberExerciseWindow.h"
#include "NumberModel.h"
#include "gui/QtReportOutput.h"
#include "numbers/ArialMetrics.h"
#include "numbers/NumberPageLayout.h"
#include "render/ReportFonts.h"
#include "support/ListChoice.h"
#include "support/TestContext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Drives the exercise window as a teacher would, by choosing from its lists and clicking its
// buttons, then reads the sheet's page, the button states and what the TestContext recorded in
// dialogs, print jobs and previews. The usual order is a choice of kind or column, then prepare,
// then look or print. Drawn sheets are compared with modelSheet, whose generator must advance in
// step with the window's. cellTexts supports this by reading the 24 rows of one column through a
// naming function, row 1 landing at index 0 as in the model's lists.
std::vector<std::string> cellTexts(const report::Report& page, std::string (*name)(int)) {
    std::vector<std::string> texts;
    for (int row = 1; row <= 24; ++row) {
        texts.push_back(page.cell(name(row)).text());
    }
    return texts;
}

} // namespace

TEST(NumberExerciseWindow, OpensWithItsListsAtTheirPlacesAndDefaults) {
    TestContext t;
    TFormKalemtasSayilar w(t.context);
    struct Case {
        QComboBox* list;
        // Each list ends at x = 196 (56 + 140, 57 + 139, 131 + 65), so a list that starts further
        // right is narrower by the same amount.
        QRect box;
        int count;
        const char* current; // nullptr: nothing selected
        const char* label;
        QPoint labelAt;
    };
    // Two captions are wider in this font than the window leaves them: they move left to two
    // pixels from the window's edge, and their lists give up the rest from their left edges.
    const Case cases[] = {
        {w.ComboBox1, {56, 48, 140, 21}, 6, nullptr, "İşlem :", {8, 52}},
        {w.ComboBox3, {57, 72, 139, 21}, 9, "3", "Basamak :", {2, 76}},
        {w.ComboBox2, {56, 96, 140, 21}, 2, "İki Sütun", "Sütun", {8, 100}},
        {w.ComboBox4, {131, 168, 65, 21}, 20, "1", "Yazdırma sayısı (Kopya) :", {2, 172}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.list->geometry(), c.box);
        EXPECT_EQ(c.list->count(), c.count);
        EXPECT_FALSE(c.list->isEditable());
        if (c.current) {
            EXPECT_EQ(c.list->currentText(), QString::fromUtf8(c.current));
        } else {
            EXPECT_EQ(c.list->currentIndex(), -1);
        }
        // The captions are searched among all labels of the window, and one label must match both
        // text and position; a right text in a wrong place does not count.
        bool labelled = false;
        for (const QLabel* label : w.findChildren<QLabel*>()) {
            labelled = labelled ||
                       (label->text() == QString::fromUtf8(c.label) && label->pos() == c.labelAt);
        }
        EXPECT_TRUE(labelled);
    }
    EXPECT_EQ(items(w.ComboBox1),
              QStringList({"Sayı Okuma", "Sayı Yazma", "Karşılaştırma", "Sıralama",
                           "Tek ve Çift Sayılar", "Sayı Yuvarlama"}));
    EXPECT_EQ(items(w.ComboBox2), QStringList({"Tek Sütun", "İki Sütun"}));
    EXPECT_EQ(w.ComboBox4->itemText(19), "20");
    EXPECT_EQ(w.teacherLabel->text(), "Öğretmen");
    // The column list already shows "İki Sütun" at this point, but a default on display is not a
    // choice: prepare stays off until the user picks something.
    EXPECT_FALSE(w.prepareButton->isEnabled());
    EXPECT_FALSE(w.lookButton->isEnabled());
    EXPECT_FALSE(w.printButton->isEnabled());
}

TEST(NumberExerciseWindow, ButtonsFollowTheKindColumnAndPreparation) {
    TestContext t;
    TFormKalemtasSayilar w(t.context);
    // The steps run in order on one window, each starting from the state the one before left, so
    // moving or inserting a step changes what the later ones expect. One flag serves look and
    // print, which switch together here.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool prepare, lookAndPrint;
    };
    const Step steps[] = {
        {"columns first", [&] { choose(w.ComboBox2, "Tek Sütun"); }, true, false},
        {"prepare without a kind", [&] { w.prepareButton->click(); }, true, true},
        {"kind chosen", [&] { choose(w.ComboBox1, "Sayı Yazma"); }, true, false},
        {"digits chosen", [&] { choose(w.ComboBox3, "8"); }, true, false},
        {"prepare", [&] { w.prepareButton->click(); }, true, true},
        {"columns changed", [&] { choose(w.ComboBox2, "İki Sütun"); }, true, true},
        {"copies changed", [&] { choose(w.ComboBox4, "4"); }, true, true},
        {"kind changed", [&] { choose(w.ComboBox1, "Sıralama"); }, true, false},
    };
    // After a preparation, a new kind turns look and print off, while new columns or copies leave
    // them on. The digits step runs while they are off already, so it only shows that choosing
    // digits does not turn them on.
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(w.prepareButton->isEnabled(), step.prepare) << step.what;
        EXPECT_EQ(w.lookButton->isEnabled(), step.lookAndPrint) << step.what;
        EXPECT_EQ(w.printButton->isEnabled(), step.lookAndPrint) << step.what;
    }
}

TEST(NumberExerciseWindow, NoKindGivesTheNumberingOnlyAndTheColumnChoiceShowsIt) {
    TestContext t;
    TFormKalemtasSayilar w(t.context);
    choose(w.ComboBox2, "Tek Sütun");
    w.prepareButton->click();
    // Cell 9 belongs to the ninth left row, whose number is padded with two spaces. Cell 25 is the
    // title, so the right column starts at cell 26, one ahead of its item number.
    EXPECT_EQ(w.sheet().page().cell("QRRichText9").text(), "  9-) ");
    EXPECT_EQ(w.sheet().page().cell("QRRichText26").text(), "");
    EXPECT_EQ(w.sheet().page().cell("QRRichText25").text(), "");
    choose(w.ComboBox2, "İki Sütun");
    // Pressed again before reading the page, so the check covers the choice and the preparation
    // together.
    w.prepareButton->click();
    EXPECT_EQ(w.sheet().page().cell("QRRichText26").text(), "25-) ");
}

TEST(NumberExerciseWindow, EachKindDigitCountAndColumnGivesTheModelsSheet) {
    TestContext t;
    TFormKalemtasSayilar w(t.context);
    Random model;
    // The window draws from the context's generator and the model from this one. They agree only
    // while both start from the same seed and each click on prepare is matched by exactly one
    // modelSheet call; one extra draw on either side shifts every later sheet.
    model.seed(1);
    w.Edit1->setText("Ayşe");
    for (const std::string kind : {"Sayı Okuma", "Sayı Yazma", "Karşılaştırma", "Sıralama",
                                   "Tek ve Çift Sayılar", "Sayı Yuvarlama"}) {
        choose(w.ComboBox1, kind);
        // Starting rounding at 3 also keeps the message list empty for the check at the end, since
        // 1 or 2 would be refused with a message.
        for (int digits = kind == "Sayı Yuvarlama" ? 3 : 1; digits <= 9; ++digits) {
            choose(w.ComboBox3, std::to_string(digits));
            for (const std::string columns : {"Tek Sütun", "İki Sütun"}) {
                SCOPED_TRACE(kind + " " + std::to_string(digits) + " " + columns);
                choose(w.ComboBox2, columns);
                w.prepareButton->click();
                // Drawn right after the click, and once per click, to keep the two generators
                // level over all 104 sheets.
                const ModelSheet expected = modelSheet(kind, digits, columns == "Tek Sütun", model);
                const report::Report& page = w.sheet().page();
                EXPECT_EQ(cellTexts(page, number_template::leftCellName), expected.left);
                EXPECT_EQ(cellTexts(page, number_template::rightCellName), expected.right);
                EXPECT_EQ(page.cell("QRRichText25").text(), expected.title);
                // Only the kind that writes numbers as words takes its width from the model; the
                // other five must stand at 330 whatever the digit count.
                EXPECT_EQ(w.sheet().leftColumnWidth(),
                          kind == "Sayı Yazma" ? expected.leftWidth : 330);
                // Only the name was typed into Edit1; the prefix has to come from the window. The
                // test sets no date either, so the context has to supply that day.
                EXPECT_EQ(page.cell("QRLabel53").text(), "Hazırlayan: Ayşe");
                EXPECT_EQ(page.cell("QRLabel54").text(), "05/03/2008");
            }
        }
    }
    EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST(NumberExerciseWindow, PrintSendsOneJobPerCopyAndLookOnePreview) {
    struct Case {
        const char* copies;
        std::size_t jobs;
    };
    for (const Case c : {Case{"3", 3}, Case{"1", 1}, Case{"20", 20}}) {
        // A new context for each case, so the recorded jobs start from zero.
        TestContext t;
        TFormKalemtasSayilar w(t.context);
        choose(w.ComboBox1, "Sayı Yazma");
        choose(w.ComboBox3, "9");
        w.prepareButton->click();
        // Copies are chosen after preparing, which must not switch print off, or the next click
        // would do nothing.
        choose(w.ComboBox4, c.copies);
        w.printButton->click();
        ASSERT_EQ(t.output.printed.size(), c.jobs);
        // The jobs are compared with the page after printableNumberPage, not with the sheet's own
        // page, because that function gives the form sent to the printer. Line breaks and box
        // width are both checked, on a row of nine-digit numbers in words, where the text is long.
        const report::Report drawn = printableNumberPage(w.sheet().page());
        for (const auto& job : t.output.printed) {
            EXPECT_EQ(job.cell("QRRichText7").lines, drawn.cell("QRRichText7").lines);
            EXPECT_DOUBLE_EQ(job.cell("QRRichText7").box.width,
                             drawn.cell("QRRichText7").box.width);
        }
        w.lookButton->click();
        EXPECT_EQ(t.output.previews.size(), 1u);
        // Looking must not add a job, so the count is still that of the print click.
        EXPECT_EQ(t.output.printed.size(), c.jobs);
    }
}

// Look gives the preview one key page beside the sheet, whatever the copies; print sends
// the pupil's sheet only.
TEST(NumberExerciseWindow, LookHandsOneAnswerKeyToThePreviewAndPrintSendsNone) {
    TestContext t;
    TFormKalemtasSayilar w(t.context);
    choose(w.ComboBox1, "Sayı Okuma");
    choose(w.ComboBox4, "3");
    w.prepareButton->click();
    w.lookButton->click();
    // Print comes after look on purpose: if the preview left anything of the key on the sheet, it
    // would show up in these jobs.
    w.printButton->click();
    // One key although three copies are chosen.
    ASSERT_EQ(t.output.previewedKeys.size(), 1u);
    const report::Report& key = t.output.previewedKeys[0];
    EXPECT_EQ(key.cell("LabelAdiSoyadi").text(), "CEVAP ANAHTARI");
    EXPECT_EQ(key.cell("KeyLeft1").color, report::keyInk);
    ASSERT_EQ(t.output.printed.size(), 3u);
    for (const auto& job : t.output.printed) {
        // The KeyLeft1 cell exists on the key page only, while LabelAdiSoyadi is on both and
        // differs in its text, so the two checks tell the pages apart in separate ways.
        EXPECT_FALSE(job.has("KeyLeft1"));
        EXPECT_NE(job.cell("LabelAdiSoyadi").text(), "CEVAP ANAHTARI");
    }
}

// The copies of one press are one call to the output, which finds the printer once: with no
// printer at all the teacher reads one message, not one per copy.
TEST(NumberExerciseWindow, WithoutAPrinterAPressGivesOneMessageWhateverTheCopies) {
    for (const char* copies : {"1", "3", "20"}) {
        SCOPED_TRACE(copies);
        TestContext t;
        // The counter and the notices are declared before the output because its callbacks hold
        // references to them and must not outlive them.
        int printerSearches = 0;
        std::vector<QString> notices;
        // A real QtReportOutput takes the place of the recording one, with a search that returns
        // an empty PrinterChoice, which means no printer was found.
        report::QtReportOutput output(report::ReportPrinter(
            [&] {
                ++printerSearches;
                return report::PrinterChoice{};
            },
            [&](const QString& text) { notices.push_back(text); }));
        // Takes everything from the test context except the output, so the window behaves as in
        // the other tests up to the moment of printing.
        AppContext context{t.random, t.dialogs, output, t.context.today, t.context.openFile};
        TFormKalemtasSayilar w(context);
        choose(w.ComboBox1, "Sayı Okuma");
        w.prepareButton->click();
        choose(w.ComboBox4, copies);
        w.printButton->click();
        // The search must run exactly once even for 20 copies; a loop over the copies outside the
        // output would search, and notify, 20 times.
        EXPECT_EQ(printerSearches, 1);
        EXPECT_EQ(notices.size(), 1u);
    }
}

TEST(NumberExerciseWindow, APressIsOneCallForAllItsCopies) {
    TestContext t;
    TFormKalemtasSayilar w(t.context);
    choose(w.ComboBox1, "Sayı Okuma");
    w.prepareButton->click();
    choose(w.ComboBox4, "20");
    w.printButton->click();
    // Tells one call with twenty pages from twenty calls with one page, which the number of jobs
    // alone cannot show.
    EXPECT_EQ(t.output.printCalls, 1);
    EXPECT_EQ(t.output.printed.size(), 20u);
}

// A refused rounding sheet draws nothing, fills nothing and leaves the buttons alone: after a
// kind change look and print stay off, after a digit change the last sheet stays printable.
TEST(NumberExerciseWindow, RoundingBelowThreeDigitsIsRefusedAndTheLastSheetStays) {
    struct Case {
        const char* firstKind;
        const char* digits;
        bool lookAndPrint;
    };
    // The first case prepares comparisons, then switches to rounding with 2 digits: the switch has
    // already turned look and print off. The second prepares rounding with the default 3 digits
    // and goes down to 1, which leaves them on.
    for (const Case c : {Case{"Karşılaştırma", "2", false}, Case{"Sayı Yuvarlama", "1", true}}) {
        SCOPED_TRACE(std::string(c.firstKind) + " " + c.digits);
        TestContext t;
        TFormKalemtasSayilar w(t.context);
        choose(w.ComboBox1, c.firstKind);
        w.prepareButton->click();
        // A copy, not a reference: the sheet's page has to be compared with its state before the
        // refused press.
        const report::Report before = w.sheet().page();
        // Only a case that began with another kind switches here. Choosing a kind is what turns
        // look and print off, so the rounding case must not go through it again.
        if (std::string(c.firstKind) != "Sayı Yuvarlama") {
            choose(w.ComboBox1, "Sayı Yuvarlama");
        }
        choose(w.ComboBox3, c.digits);
        // Copied after the last choice and just before the press, so any draw made by the refused
        // preparation would show.
        const Random untouched = t.random;
        w.prepareButton->click();
        EXPECT_EQ(t.dialogs.messages,
                  std::vector<std::string>{
                      "Sayı yuvarlama alıştırmaları en az 3 basamaklı sayılarla hazırlanır."});
        EXPECT_TRUE(t.dialogs.errors.empty());
        EXPECT_EQ(w.lookButton->isEnabled(), c.lookAndPrint);
        EXPECT_EQ(w.printButton->isEnabled(), c.lookAndPrint);
        EXPECT_TRUE(w.prepareButton->isEnabled());
        // The item arrays are blank after the refusal although the page still shows the last
        // sheet; what can be printed is therefore judged by the page. Rows count from 1, index 0
        // is not used.
        for (int row = 1; row <= 24; ++row) {
            EXPECT_EQ(w.sheet().LeftItems[std::size_t(row)], "");
            EXPECT_EQ(w.sheet().RightItems[std::size_t(row)], "");
        }
        for (const auto& cell : before.cells) {
            EXPECT_EQ(w.sheet().page().cell(cell.name).lines, cell.lines) << cell.name;
        }
        // Drawing advances a generator, so a copy that can change is needed beside the const one.
        // If the press drew nothing, both generators give the same next number.
        Random expected = untouched;
        EXPECT_EQ(t.random.RandomBelow(1000000), expected.RandomBelow(1000000));
        // The refusal must not block the window: raising the digits to 3 and pressing again
        // prepares a normal sheet.
        choose(w.ComboBox3, "3");
        w.prepareButton->click();
        EXPECT_TRUE(w.lookButton->isEnabled());
        EXPECT_EQ(w.sheet().page().cell("QRRichText25").text(), "Aşağıdaki sayıları yuvarlayınız.");
    }
}

// A kind change narrows the left column again, which a millions word sheet had widened.
TEST(NumberExerciseWindow, KindChangeNarrowsTheWidenedLeftColumn) {
    TestContext t;
    TFormKalemtasSayilar w(t.context);
    choose(w.ComboBox1, "Sayı Yazma");
    choose(w.ComboBox3, "7");
    w.prepareButton->click();
    // The page holds the same width on another scale: the column width times 25.4 / 96, rounded.
    // 1000 gives 264.58 and 330 gives 87.31.
    EXPECT_EQ(w.sheet().leftColumnWidth(), 1000);
    EXPECT_DOUBLE_EQ(w.sheet().page().cell("QRRichText12").box.width, 264.58);
    // Prepare is not pressed again: choosing the kind alone has to reset both the column width and
    // the boxes on the page.
    choose(w.ComboBox1, "Sayı Okuma");
    EXPECT_EQ(w.sheet().leftColumnWidth(), 330);
    EXPECT_DOUBLE_EQ(w.sheet().page().cell("QRRichText12").box.width, 87.31);
}

// The core lays texts out with its own width table; it must agree with the font drawn.
TEST(NumberExerciseWindow, WidthTableAgreesWithTheDrawnFont) {
    const report::ResolvedFont& font = report::resolveFont({"Arial", 19, false, false});
    // Together the texts cover digits, punctuation, number words and place names, including the
    // Turkish letters, so a wrong table entry for one of these characters shows up as a difference
    // in width.
    const std::vector<std::string> texts = {"0123456789",
                                            " ,.-()",
                                            "bir iki üç dört beş altı yedi sekiz dokuz",
                                            "on yirmi otuz kırk elli altmış yetmiş seksen doksan",
                                            "yüz bin milyon sıfır",
                                            "(onlar) (yüzler) (binler) (onbinler) (yüzbinler)",
                                            "  9-) 10-) ....."};
    for (const auto& text : texts) {
        // The tolerance grows with the length: "0123456789" may differ by 10 / 64, about 0.16 px.
        // size() counts UTF-8 bytes, so a letter such as ü counts twice and widens it a little.
        EXPECT_NEAR(arial::textWidth(text, 19),
                    font.metrics.horizontalAdvance(QString::fromStdString(text)),
                    double(text.size()) / 64) // the font rounds each advance to 1/64 px
            << text;
    }
    EXPECT_NEAR(arial::lineSpacing(19), font.lineSpacing, 0.05);
}
