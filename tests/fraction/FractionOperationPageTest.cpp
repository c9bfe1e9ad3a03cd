// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationPage.h"
#include "fraction/FractionOperationSheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pins down the blank page's geometry, then what the filler and the header step write into it.
// Cells are found by number: problem k starts at 7k - 6 and ends at 7k with its "=", which gives
// 182 cells for 26 problems. The expected positions are literal numbers, so a change in the layout
// has to be repeated here. The names are built here rather than taken from
// fractionOperationCellName, which keeps the numbering check independent of that function.
std::string cellName(int n) {
    return "QRRichText" + std::to_string(n);
}

} // namespace

// Problem k's seven cells stand in its column (odd left, even right) and row (k + 1) / 2.
TEST(FractionOperationPage, ProblemCellsStandAtTheirRowAndColumn) {
    struct Case {
        int problem;
        int cellOffset; // 0 numerator 1, ... 6 "="
        double left, top, width, height;
        report::Align align;
        // True where the cell carries the fraction bar, which is the bottom frame line of a
        // numerator.
        bool bar;
    };
    // The samples take in both columns and the first and last rows. Row height is not uniform: the
    // operator cell is 4.5 high in problem 1 but 4.8 in problems 5 and 26, so one row's numbers
    // can't be carried over to another.
    const Case cases[] = {
        {1, 0, 15.9, 15.2, 6.35, 5.3, report::Align::Center, true},
        {1, 1, 15.9, 20.2, 6.35, 4.8, report::Align::Center, false},
        {1, 2, 11.6, 16.9, 4.2, 4.5, report::Align::Right, false},
        {1, 3, 22.2, 16.9, 6.35, 4.5, report::Align::Center, false},
        {1, 4, 29.1, 15.2, 6.35, 5.3, report::Align::Center, true},
        {1, 5, 29.1, 20.2, 6.35, 4.8, report::Align::Center, false},
        {1, 6, 36.0, 16.9, 2.65, 4.5, report::Align::Center, false},
        {4, 0, 113.2, 31.8, 6.35, 5.3, report::Align::Center, true},
        {4, 2, 109.0, 33.4, 4.2, 4.5, report::Align::Right, false},
        {5, 3, 22.2, 51.3, 6.35, 4.8, report::Align::Center, false},
        {14, 5, 126.5, 140.2, 6.35, 4.8, report::Align::Center, false},
        {25, 1, 15.9, 266.7, 6.35, 4.8, report::Align::Center, false},
        {26, 3, 120.1, 263.5, 6.35, 4.8, report::Align::Center, false},
        {26, 4, 126.5, 261.9, 6.35, 5.3, report::Align::Center, true},
        {26, 6, 132.8, 263.5, 2.65, 4.8, report::Align::Center, false},
    };
    const report::Report page = makeFractionOperationPage();
    for (const Case& c : cases) {
        // Problem 4 with offset 2, its first whole part, gives 28 - 6 + 2 = cell 24; problem 26
        // with offset 6 gives cell 182.
        const report::Cell& cell = page.cell(cellName(7 * c.problem - 6 + c.cellOffset));
        SCOPED_TRACE(cell.name);
        EXPECT_EQ(cell.kind, report::CellKind::RichText);
        EXPECT_DOUBLE_EQ(cell.box.left, c.left);
        EXPECT_DOUBLE_EQ(cell.box.top, c.top);
        EXPECT_DOUBLE_EQ(cell.box.width, c.width);
        EXPECT_DOUBLE_EQ(cell.box.height, c.height);
        EXPECT_EQ(cell.align, c.align);
        EXPECT_EQ(cell.frame.bottom, c.bar);
        EXPECT_FALSE(cell.frame.right);
        EXPECT_EQ(cell.font.family, "Comic Sans MS");
        EXPECT_EQ(cell.font.pixelSize, 16);
    }
}

TEST(FractionOperationPage, CarriesTheFractionFrameAndTheColumnLine) {
    const report::Report page = makeFractionOperationPage();
    EXPECT_EQ(page.name, "QuickRep1");
    EXPECT_DOUBLE_EQ(page.page.marginLeft, 2);
    EXPECT_DOUBLE_EQ(page.page.bandWidth, 203.20);
    EXPECT_DOUBLE_EQ(page.cell("QRLabel53").box.left, 21.17);
    const report::Cell& line = page.cell("QRShape1");
    EXPECT_EQ(line.kind, report::CellKind::VerticalLine);
    EXPECT_DOUBLE_EQ(line.box.left, 105.8);
    EXPECT_DOUBLE_EQ(line.box.top, 14.8);
    EXPECT_DOUBLE_EQ(line.box.width, 0.8);
    EXPECT_DOUBLE_EQ(line.box.height, 256.4);
    // The numbering starts at 1 and ends at 26 x 7 = 182, with no cell on either side of that
    // range.
    EXPECT_TRUE(page.has("QRRichText182"));
    EXPECT_FALSE(page.has("QRRichText183"));
    EXPECT_FALSE(page.has("QRRichText0"));
    // No problem cell reaches across the line into the other column.
    for (int k = 1; k <= fractionProblemCount; ++k) {
        for (int n = 7 * k - 6; n <= 7 * k; ++n) {
            const report::RectMm& box = page.cell(cellName(n)).box;
            // The line covers 105.8 to 106.6, its left edge plus its width of 0.8. Odd problems
            // must end before it and even ones begin after it; touching it fails as well.
            EXPECT_TRUE(k % 2 == 1 ? box.right() < 105.8 : box.left > 106.6) << n;
        }
    }
}

// Entry k fills cells 7k - 6 to 7k - 1 in field order, and the "=" cells keep their text.
TEST(FractionOperationPage, FillerWritesEachFieldIntoItsCell) {
    FractionProblemTable table;
    for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
        const std::string tag = std::to_string(k);
        // The texts name both field and problem, so a swapped field or a shifted entry shows up.
        // Cell 18, for example, must hold "op-3", since 7 x 3 - 6 + 3 = 18.
        table[k] = {"n1-" + tag, "d1-" + tag, "w1-" + tag, "op-" + tag, "n2-" + tag, "d2-" + tag};
    }
    // Entry 0 belongs to no problem. The loop below compares all 182 problem cells, so its text
    // can't turn up in one of them unnoticed.
    table[0] = {"never", "never", "never", "never", "never", "never"};
    report::Report page = makeFractionOperationPage();
    fillFractionOperationCells(page, table);
    const char* fields[] = {"n1-", "d1-", "w1-", "op-", "n2-", "d2-"};
    for (int k = 1; k <= fractionProblemCount; ++k) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(page.cell(cellName(7 * k - 6 + i)).text(), fields[i] + std::to_string(k));
        }
        EXPECT_EQ(page.cell(cellName(7 * k)).text(), "=");
    }
    // Writing replaces: an empty table leaves empty cells, not the earlier texts.
    fillFractionOperationCells(page, FractionProblemTable{});
    // Cells 1 and 181 are the first and last the filler writes; 182 is the final "=", which it
    // must leave alone.
    EXPECT_EQ(page.cell("QRRichText1").text(), "");
    EXPECT_EQ(page.cell("QRRichText181").text(), "");
    EXPECT_EQ(page.cell("QRRichText182").text(), "=");
}

TEST(FractionOperationSheet, HeaderStepWritesTheFractionFooterCells) {
    FractionOperationSheet sheet;
    sheet.applyHeader("Ali Veli", "08/04/2008");
    EXPECT_EQ(sheet.page().cell("QRLabel53").text(), "Hazırlayan: Ali Veli");
    EXPECT_EQ(sheet.page().cell("QRLabel54").text(), "08/04/2008");
    // An empty name must clear the label altogether, without leaving "Hazırlayan: " behind, and a
    // second call must replace what the first one wrote.
    sheet.applyHeader("", "");
    EXPECT_EQ(sheet.page().cell("QRLabel53").text(), "");
    EXPECT_EQ(sheet.page().cell("QRLabel54").text(), "");
}
