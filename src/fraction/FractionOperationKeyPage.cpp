// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationKeyPage.h"

#include "fraction/FractionOperationKey.h"
#include "fraction/FractionOperationPage.h"
#include "fraction/KeyFraction.h"
#include "report/SheetFrame.h"

namespace {

// The answer stands this far after the "=" cell, as far as a blank would put it.
constexpr double afterEquals = 1.5;

// The result takes the tops of the problem's second fraction and of its "=".
fraction::RowTops rowOf(const report::Report& page, int k) {
    // Cells 7k - 2, 7k - 1 and 7k are the second numerator, the second denominator and the "=";
    // for problem 3 these are cells 19, 20 and 21. Reading their boxes from the page keeps the
    // answer level with the problem without a second copy of the row table.
    const report::Cell& numerator = page.cell(fractionOperationCellName(7 * k - 2));
    const report::Cell& denominator = page.cell(fractionOperationCellName(7 * k - 1));
    const report::Cell& equals = page.cell(fractionOperationCellName(7 * k));
    return {.numerator = numerator.box.top,
            .oneLine = equals.box.top,
            .denominator = denominator.box.top,
            .oneLineHeight = equals.box.height};
}

} // namespace

std::string fractionOperationKeyPrefix(int problem) {
    std::string prefix = "Key";
    prefix += std::to_string(problem);
    return prefix;
}

report::Report fractionOperationKeyPage(const report::Report& sheetPage,
                                        const FractionProblemTable& problems) {
    // Works on a copy, so the caller's sheet page gains neither the key mark nor the answer cells.
    report::Report page = sheetPage;
    markAsAnswerKey(page);
    const std::vector<MixedNumberTexts> key = fractionOperationKey(problems);
    for (int k = 1; k <= fractionProblemCount; ++k) {
        const MixedNumberTexts& result = key[static_cast<std::size_t>(k)];
        // The left edge follows the column by way of the "=" cell: 36.0 + 2.65 + 1.5 = 40.15 in
        // the left column and 132.8 + 2.65 + 1.5 = 136.95 in the right one.
        const double left = page.cell(fractionOperationCellName(7 * k)).box.right() + afterEquals;
        fraction::addKeyFraction(page, fractionOperationKeyPrefix(k),
                                 {.whole = result.whole,
                                  .numerator = result.numerator,
                                  .denominator = result.denominator},
                                 left, fraction::KeyAnchor::LeftEdge, rowOf(page, k));
    }
    return page;
}
