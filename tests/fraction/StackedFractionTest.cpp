// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/StackedFraction.h"

#include <gtest/gtest.h>

namespace {

void expectBox(const report::RectMm& box, double left, double top, double width, double height) {
    EXPECT_DOUBLE_EQ(box.left, left);
    EXPECT_DOUBLE_EQ(box.top, top);
    EXPECT_DOUBLE_EQ(box.width, width);
    EXPECT_DOUBLE_EQ(box.height, height);
}

} // namespace

TEST(StackedFraction, NumeratorCarriesTheBarAndDenominatorStandsBelow) {
    report::Report page;
    // In order: the top of the numerator, the top of a one-line cell, the top of the denominator
    // and the height of a one-line cell. The boxes expected below show which value lands where.
    const fraction::RowTops row{15.2, 16.9, 20.2, 4.5};
    fraction::addStackedFraction(page, "QRRichText1", "QRRichText2", 15.9, 6.35, row);
    fraction::addOneLineCell(page, "QRRichText3", 11.6, 4.2, row, report::Align::Right);

    const report::Cell& numerator = page.cell("QRRichText1");
    const report::Cell& denominator = page.cell("QRRichText2");
    const report::Cell& whole = page.cell("QRRichText3");
    // The row's 4.5 shapes only the one-line cell; numerator and denominator keep their own
    // heights, 5.3 and 4.8.
    expectBox(numerator.box, 15.9, 15.2, 6.35, 5.3);
    expectBox(denominator.box, 15.9, 20.2, 6.35, 4.8);
    expectBox(whole.box, 11.6, 16.9, 4.2, 4.5);
    // The fraction's bar is the bottom border of the numerator's cell, so no other cell may draw a
    // border.
    EXPECT_TRUE(numerator.frame.bottom);
    EXPECT_FALSE(numerator.frame.right);
    EXPECT_FALSE(denominator.frame.bottom || denominator.frame.right);
    EXPECT_FALSE(whole.frame.bottom || whole.frame.right);
    EXPECT_EQ(numerator.align, report::Align::Center);
    EXPECT_EQ(denominator.align, report::Align::Center);
    EXPECT_EQ(whole.align, report::Align::Right);
    for (const report::Cell* cell : {&numerator, &denominator, &whole}) {
        EXPECT_EQ(cell->kind, report::CellKind::RichText);
        EXPECT_EQ(cell->font.family, "Comic Sans MS");
        EXPECT_EQ(cell->font.pixelSize, 16);
        EXPECT_FALSE(cell->font.bold || cell->font.underline);
        // The helpers only place and style the cells; the text is still to be filled in.
        EXPECT_TRUE(cell->lines.empty());
    }
}

TEST(StackedFraction, OneLineCellsAreFullHeightUnlessTheRowSaysOtherwise) {
    report::Report page;
    // The row gives three tops and no height, so the cell falls back to 4.8. Its top is the middle
    // value, 115.4.
    fraction::addOneLineCell(page, "A", 22.2, 6.35, {113.2, 115.4, 118.5}, report::Align::Center);
    expectBox(page.cell("A").box, 22.2, 115.4, 6.35, 4.8);
}
