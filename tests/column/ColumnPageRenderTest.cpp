// SPDX-License-Identifier: GPL-3.0-or-later
// The column templates drawn to an image: units of the two numbers at the cells' common
// right edge, wide numbers whole (out to the left, the divisor out to the right), the rule
// ending at the right edge with the sign at its left end.
#include "column/ColumnSheet.h"
#include "column/ColumnTemplates.h"
#include "render/Renderer.h"
#include "support/PageInk.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using report::RectMm;

constexpr double dotsPerInch = 300;

// The width of one Arial digit at a pixel size, in millimetres.
double digitWidth(int fontPixels) {
    return 0.556 * fontPixels * report::mmPerPixel;
}

const char* pageName(ColumnPage page) {
    return page == ColumnPage::Full ? "A4" : "A5";
}

} // namespace

TEST(ColumnPageRender, NumbersStandOneUnderTheOtherAboveTheRuleAndSign) {
    for (const ColumnPage which : {ColumnPage::Full, ColumnPage::Half}) {
        SCOPED_TRACE(pageName(which));
        ColumnSheet sheet(which);
        sheet.SetRuleAndSign(60, "+");
        report::Report& page = sheet.columnTemplate();
        // Problem 1, in the first column, whose left side is the page margin: a number
        // wider than its cell, over a short one; both end in 0, whose ink fills its advance.
        report::Cell& upper = page.cell(column_cells::upper(1));
        report::Cell& lower = page.cell(column_cells::lower(1));
        upper.setText("123456780");
        lower.setText("50");
        const QImage image = report::renderPage(page, dotsPerInch);

        const RectMm cell = upper.box;
        const auto upperInk =
            inkIn(image, page, {-9, cell.top, cell.right() + 0.5 + 9, cell.height});
        const auto lowerInk =
            inkIn(image, page, {cell.left, lower.box.top, cell.width + 0.5, lower.box.height});
        ASSERT_TRUE(upperInk && lowerInk);
        EXPECT_NEAR(upperInk->right(), cell.right(), 0.3);
        EXPECT_NEAR(lowerInk->right(), upperInk->right(), 0.1) << "units under units";
        // All nine digits: out to the left of the cell, none cut.
        EXPECT_GT(upperInk->width, 8.5 * digitWidth(upper.font.pixelSize));
        EXPECT_LT(upperInk->left, cell.left - 3);

        const report::Cell& rule = page.cell(column_cells::rule(1));
        const auto ruleInk =
            inkIn(image, page, {-9, rule.box.top, cell.right() + 9, rule.box.height});
        ASSERT_TRUE(ruleInk);
        EXPECT_NEAR(ruleInk->right(), cell.right(), 0.3);
        EXPECT_NEAR(ruleInk->width, report::pixelsToMm(60), 0.3);
        EXPECT_GT(ruleInk->top, lowerInk->bottom()) << "the rule lies under the lower number";

        const report::Cell& sign = page.cell(column_cells::sign(1));
        const auto signInk =
            inkIn(image, page, {-9, sign.box.top, lowerInk->left + 9 - 0.2, sign.box.height});
        ASSERT_TRUE(signInk);
        EXPECT_NEAR(signInk->left, ruleInk->left, 0.6) << "the sign at the rule's left end";
    }
}

TEST(ColumnPageRender, DividendEndsJustBeforeTheBarAndTheDivisorFollowsItWhollyUnderlined) {
    for (const ColumnPage which : {ColumnPage::Full, ColumnPage::Half}) {
        SCOPED_TRACE(pageName(which));
        ColumnSheet sheet(which);
        report::Report& page = sheet.divisionTemplate();
        report::Cell& dividend = page.cell(column_cells::dividend(1));
        report::Cell& divisor = page.cell(column_cells::divisor(1));
        dividend.setText(which == ColumnPage::Full ? "6543210" : "987654320");
        divisor.setText("43210");
        const QImage image = report::renderPage(page, dotsPerInch);

        const RectMm bar = dividend.box;
        const double barWidth = report::pixelsToMm(1);
        const auto digits =
            inkIn(image, page, {-9, bar.top, bar.right() - barWidth - 0.05 + 9, bar.height});
        ASSERT_TRUE(digits);
        // Clear of the bar, so that no digit is read as touching it, but close against it.
        EXPECT_GT(digits->right(), bar.right() - barWidth - 1.0) << "the dividend ends at the bar";
        EXPECT_FALSE(inkIn(image, page, {bar.right() - barWidth - 0.35, bar.top + 1, 0.35, 4}))
            << "no digit touches the bar";
        EXPECT_GT(digits->width, (static_cast<double>(dividend.text().size()) - 0.5) *
                                     digitWidth(dividend.font.pixelSize));

        const RectMm box = divisor.box;
        const auto divisorInk =
            inkIn(image, page, {box.left + 0.02, box.top, box.width + 15, box.height - 0.5});
        ASSERT_TRUE(divisorInk);
        EXPECT_LT(divisorInk->left, box.left + 1.0) << "the divisor starts at the bar";
        EXPECT_GT(divisorInk->left, box.left + 0.35) << "clear of the bar";
        EXPECT_GT(divisorInk->right(), box.left + 4.5 * digitWidth(divisor.font.pixelSize))
            << "all five digits, out to the right of the cell";

        // The line under the divisor runs from the bar to past the divisor's last digit.
        const auto underline =
            inkIn(image, page, {box.left + 0.02, box.bottom() - 0.15, box.width + 15, 0.15});
        ASSERT_TRUE(underline);
        EXPECT_LT(underline->left, box.left + 0.1);
        EXPECT_GE(underline->right(), divisorInk->right());
    }
}
