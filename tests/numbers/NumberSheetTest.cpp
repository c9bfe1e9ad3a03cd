// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberSheet.h"
#include "common/Errors.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Runs the number sheet from selection to finished page, with a seeded random source and dialogs
// that record their messages. A test prepares a sheet, then reads back the page's cells, the item
// arrays, the left column's width or the random state. Tests that prepare twice on one fixture
// show what the second sheet replaces or keeps, while tests with two fixtures on the same seed
// compare their draws. The template test stands apart and looks at the blank page before anything
// is filled in.
struct Prepared {
    NumberSheet sheet;
    ScriptedDialogs dialogs;
    Random random;

    explicit Prepared(std::uint32_t seed = 1) { random.seed(seed); }
    // The digit count goes in as text, so "0", "15" and "üç" reach the sheet just as given.
    // Repeated calls share the sheet, the dialogs and the random source, so messages add up and
    // the draws go on from where the last sheet stopped.
    void prepare(const std::string& kind, const std::string& digits = "3",
                 const std::string& columns = TwoColumns) {
        NumberSelection selection;
        selection.kind = kind;
        selection.digitCount = digits;
        selection.columns = columns;
        sheet.prepare(selection, dialogs, random);
    }
    // Returns a copy, so a text kept from one sheet can be compared after the next prepare.
    std::string cell(const std::string& name) const { return sheet.page().cell(name).text(); }
};

} // namespace

TEST(NumberSheet, TemplateHoldsTheGridAndItsTwoOddCells) {
    const report::Report page = makeNumberTemplate();
    EXPECT_EQ(page.name, "QuickRepSayilar");
    struct Case {
        const char* cell;
        double left, top, width, height;
    };
    // The cells sampled are the title (25), both ends of the left column (1 and 24) and of the
    // right one (26 and 49), and the taller cell 6. Rows stand 10.583 mm apart, which puts row 6
    // at 21.70 + 5 × 10.583 = 74.615.
    const Case cases[] = {
        {"QRRichText25", 7.94, 14.55, 176.48, 5.29}, {"QRRichText1", 7.94, 21.70, 87.31, 5.29},
        {"QRRichText6", 7.94, 74.615, 87.31, 5.82},  {"QRRichText24", 7.94, 265.109, 87.31, 5.29},
        {"QRRichText26", 97.90, 21.70, 87.31, 5.29}, {"QRRichText49", 97.90, 265.109, 87.31, 5.29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const report::Cell& cell = page.cell(c.cell);
        EXPECT_NEAR(cell.box.left, c.left, 1e-9);
        EXPECT_NEAR(cell.box.top, c.top, 1e-9);
        EXPECT_NEAR(cell.box.width, c.width, 1e-9);
        EXPECT_NEAR(cell.box.height, c.height, 1e-9);
        EXPECT_EQ(cell.font.family, "Arial");
        EXPECT_EQ(cell.font.pixelSize, 19);
        EXPECT_EQ(cell.text(), "");
        // Of the cells sampled, the first item's alone may grow down; cell 6 is odd in its height,
        // 5.82 instead of 5.29.
        EXPECT_EQ(cell.growsDown, std::string(c.cell) == "QRRichText1");
    }
    EXPECT_EQ(page.cell("QRRichText25").align, report::Align::Center);
    EXPECT_TRUE(page.cell("QRRichText25").font.underline);
    EXPECT_EQ(page.cell("QRRichText30").align, report::Align::Left);
    EXPECT_TRUE(page.has("QRLabel53") && page.has("QRLabel54") && page.has("QRLabel52"));
}

TEST(NumberSheet, FillNumbersBothColumnsAndLinesUpOneDigitNumbers) {
    Prepared p;
    p.prepare("Sayı Okuma", "2");
    const std::string item9 = p.sheet.LeftItems[9];
    // Two blanks stand in for the missing tens digit, because a blank in Arial is half as wide as
    // a digit.
    EXPECT_EQ(item9.substr(0, 6), "  9-) ");
    // Six characters of numbering and two digits: the drawn number fills the digit count.
    EXPECT_EQ(item9.size(), 8u);
    EXPECT_EQ(p.cell("QRRichText9"), item9);
    EXPECT_EQ(p.cell("QRRichText10").substr(0, 5), "10-) ");
    // Cell 25 holds the title, so from here on a cell's number is one above its item's: item 25 is
    // in cell 26, item 48 in cell 49.
    EXPECT_EQ(p.cell("QRRichText26").substr(0, 5), "25-) ");
    EXPECT_EQ(p.cell("QRRichText49").substr(0, 5), "48-) ");
    EXPECT_EQ(p.cell("QRRichText25"), "Aşağıdaki sayıların okunuşunu yazınız.");
}

TEST(NumberSheet, OneColumnLeavesTheRightColumnEmptyButDrawsAllItems) {
    Prepared one(9);
    one.prepare("Karşılaştırma", "4", OneColumn);
    Prepared two(9);
    two.prepare("Karşılaştırma", "4", TwoColumns);
    for (int row = 1; row <= 24; ++row) {
        const std::string left = "QRRichText" + std::to_string(row);
        EXPECT_EQ(one.cell(left), two.cell(left));
        EXPECT_EQ(one.cell("QRRichText" + std::to_string(25 + row)), "");
        EXPECT_EQ(one.sheet.RightItems[static_cast<std::size_t>(row)], "");
    }
    // Equal states mean that the one-column sheet made the same draws as the two-column one, so
    // the choice of columns doesn't shift whatever is drawn next from the same source.
    EXPECT_EQ(one.random.state(), two.random.state());
}

TEST(NumberSheet, NoKindGivesTheBareNumberingAndAnEmptyTitle) {
    Prepared p;
    const auto before = p.random.state();
    p.prepare("", "3", OneColumn);
    EXPECT_EQ(p.cell("QRRichText1"), "  1-) ");
    EXPECT_EQ(p.cell("QRRichText24"), "24-) ");
    EXPECT_EQ(p.cell("QRRichText26"), "");
    EXPECT_EQ(p.cell("QRRichText25"), "");
    p.prepare("", "3", TwoColumns);
    EXPECT_EQ(p.cell("QRRichText26"), "25-) ");
    EXPECT_EQ(p.cell("QRRichText49"), "48-) ");
    // Neither of the two sheets without a kind took a draw.
    EXPECT_EQ(p.random.state(), before);
}

TEST(NumberSheet, PreparingAgainNumbersEachItemOnce) {
    Prepared p;
    p.prepare("Sıralama");
    const std::string first = p.cell("QRRichText12");
    p.prepare("Sıralama");
    // The random source isn't seeded again between the sheets, so the second one draws a new item
    // 12.
    EXPECT_NE(p.cell("QRRichText12"), first);
    EXPECT_EQ(p.cell("QRRichText12").rfind("12-) ", 0), 0u);
    // The search starts right after "12-) ", which is five characters long; a text numbered twice,
    // "12-) 12-) ", would match at 7.
    EXPECT_EQ(p.cell("QRRichText12").find("-) ", 5), std::string::npos);
}

TEST(NumberSheet, DigitCountOutsideOneToNineIsCorrectedWithAMessage) {
    struct Case {
        const char* text;
        int digits;
        const char* message; // empty: none
    };
    const Case cases[] = {
        {"0", 3,
         "Bu alıştırmalarda 1 sayısından daha küçük değer kabul edilemeyeceğinden \ndolayı "
         "basamak sayısı 3 olarak işleme konmuştur"},
        {"-4", 3,
         "Bu alıştırmalarda 1 sayısından daha küçük değer kabul edilemeyeceğinden \ndolayı "
         "basamak sayısı 3 olarak işleme konmuştur"},
        {"12", 9,
         "Bu alıştırmalarda 9 sayısından daha büyük değer kabul edilemeyeceğinden \ndolayı "
         "basamak sayısı 9 olarak işleme konmuştur"},
        {"1", 1, ""},
        {"9", 9, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Prepared p;
        p.prepare("", c.text);
        // Reads the count once more after prepare. The message list below is compared whole, so
        // both steps together may leave one message at most.
        EXPECT_EQ(p.sheet.ReadDigitCount(p.dialogs), c.digits);
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(p.dialogs.messages, expected);
    }
    Prepared bad;
    // Text that is no number isn't corrected as 0 or 12 are: the error leaves prepare.
    EXPECT_THROW(bad.prepare("Sayı Okuma", "üç"), ConversionError);
}

TEST(NumberSheet, CorrectedDigitCountDrawsTheCorrectedSheet) {
    Prepared corrected(4);
    corrected.prepare("Sayı Yazma", "15");
    Prepared nine(4);
    nine.prepare("Sayı Yazma", "9");
    EXPECT_EQ(corrected.cell("QRRichText3"), nine.cell("QRRichText3"));
    // The width follows the corrected count of 9, not the 15 that was typed.
    EXPECT_EQ(corrected.sheet.leftColumnWidth(), 1000);
}

TEST(NumberSheet, WordSheetsOfMillionsWidenTheLeftColumnUntilTheNextSheet) {
    Prepared p;
    p.prepare("Sayı Yazma", "7");
    EXPECT_EQ(p.sheet.leftColumnWidth(), 1000);
    // Widths are set in pixels at 96 to the inch: 1000 × 25.4 / 96 = 264.58 mm, and 330 gives
    // 87.31 mm.
    EXPECT_DOUBLE_EQ(p.sheet.page().cell("QRRichText24").box.width, 264.58);
    EXPECT_DOUBLE_EQ(p.sheet.page().cell("QRRichText26").box.width, 87.31);
    p.prepare("Sayı Okuma", "7"); // other kinds leave the width alone
    EXPECT_EQ(p.sheet.leftColumnWidth(), 1000);
    p.prepare("Sayı Yazma", "6");
    EXPECT_EQ(p.sheet.leftColumnWidth(), 330);
    EXPECT_DOUBLE_EQ(p.sheet.page().cell("QRRichText1").box.width, 87.31);
    // Setting the width resizes the cells of the current page at once, with no new prepare.
    p.sheet.SetLeftColumnWidth(1000);
    EXPECT_DOUBLE_EQ(p.sheet.page().cell("QRRichText13").box.width, 264.58);
}

TEST(NumberSheet, RoundingRefusalKeepsTheLastSheetAndEmptiesTheItems) {
    for (const char* digits : {"1", "2"}) {
        Prepared p;
        p.prepare("Sayı Okuma", "5");
        p.sheet.applyHeader("Ayşe", "05/03/2008");
        // A copy taken after the header step, so the teacher's name and the date must outlive the
        // refusal too.
        const report::Report before = p.sheet.page();
        const auto state = p.random.state();
        EXPECT_THROW(p.prepare("Sayı Yuvarlama", digits), PreparationRefused);
        EXPECT_EQ(p.random.state(), state);
        // After a refusal the items and the page disagree on purpose: the arrays are empty while
        // the cells still show the last sheet.
        for (int k = 1; k <= 24; ++k) {
            EXPECT_EQ(p.sheet.LeftItems[static_cast<std::size_t>(k)], "");
            EXPECT_EQ(p.sheet.RightItems[static_cast<std::size_t>(k)], "");
        }
        for (const auto& cell : before.cells) {
            EXPECT_EQ(p.sheet.page().cell(cell.name).text(), cell.text()) << cell.name;
        }
    }
}

TEST(NumberSheet, HeaderStepWritesTheNumberWindowsCells) {
    Prepared p;
    p.prepare("Sayı Okuma");
    p.sheet.applyHeader("Ali Veli", "");
    EXPECT_EQ(p.cell("QRLabel53"), "Hazırlayan: Ali Veli");
    EXPECT_EQ(p.cell("QRLabel54"), "");
    // Each call writes both cells, so an empty name clears the label left by the call before,
    // prefix included.
    p.sheet.applyHeader("", "25/12/2008");
    EXPECT_EQ(p.cell("QRLabel53"), "");
    EXPECT_EQ(p.cell("QRLabel54"), "25/12/2008");
}
