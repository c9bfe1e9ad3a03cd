// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnKeyPage.h"

#include "column/ColumnKeyLayout.h"
#include "column/ColumnTemplates.h"
#include "numbers/ArialMetrics.h"
#include "numbers/KeyText.h"
#include "report/SheetFrame.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace key_cells {
std::string result(int k) {
    return std::string("KeyResult").append(std::to_string(k));
}
std::string quotient(int k) {
    return std::string("KeyQuotient").append(std::to_string(k));
}
std::string working(int k, int line) {
    return std::string("KeyWorking")
        .append(std::to_string(k))
        .append("_")
        .append(std::to_string(line));
}
std::string rule(int k, int step) {
    return std::string("KeyRule")
        .append(std::to_string(k))
        .append("_")
        .append(std::to_string(step));
}
std::string remainder(int k) {
    return std::string("KeyRemainder").append(std::to_string(k));
}
} // namespace key_cells

namespace {

using namespace column_key;

// The largest size up to `largest` whose digits, standing on the baseline, fit the height.
int sizeForHeight(int largest, double heightPx) {
    int size = largest;
    while (size > 1 && arial::digitHeight(size) > heightPx) {
        --size;
    }
    return size;
}

// The result under the rule of problem k of the sheet's page, right aligned with the digits;
// nothing when it cannot be set at a readable size there.
std::optional<report::Cell> resultOnSheet(const report::Report& key, int k,
                                          const std::string& result) {
    const report::Cell& upper = key.cell(column_cells::upper(k));
    const report::Cell& rule = key.cell(column_cells::rule(k));
    const double right = px(upper.box.right());
    // From the right edge of the column before, or from the band's left edge.
    const double left =
        (k - 1) % columns == 0 ? 0 : px(key.cell(column_cells::upper(k - 1)).box.right()) + gapPx;
    // Down to the next row, or, under the last row, to the footer ribbon, whose strip starts
    // two pixels below its box; a row with room to spare keeps the digits clear of the rule.
    const double lineBottom = px(rule.box.top + rule.box.height / 2) + rule.penWidth / 2.0;
    const double bottom = k + columns <= columnProblemCount
                              ? px(key.cell(column_cells::upper(k + columns)).box.top) - gapPx
                              : px(key.cell(frame_cells::FooterRibbon).box.top) + 2;
    const int sheetSize = upper.font.pixelSize;
    const double top =
        lineBottom + (bottom - lineBottom >= arial::digitHeight(sheetSize) + gapPx ? gapPx : 1);
    const int size = std::min(fittingSize(result, sheetSize, smallestAnswerSize, right - left),
                              sizeForHeight(sheetSize, bottom - top));
    if (size < smallestAnswerSize) {
        return std::nullopt;
    }
    return keyTextCellAt(key_cells::result(k), result, size, report::Align::Right, right,
                         top + arial::digitHeight(size));
}

// The room a sign keeps before its number, so that the two read apart at arm's length: a
// fifth of the number's size, and a millimetre at the least.
double signGap(int size) {
    return std::max(1 / report::mmPerPixel, 0.2 * size);
}

// Moves a sign that stands against its lower number to the left, as far as the gap asks;
// false when the column before leaves no room for that.
bool signClearOfNumber(report::Report& key, int k) {
    const report::Cell& lower = key.cell(column_cells::lower(k));
    report::Cell& sign = key.cell(column_cells::sign(k));
    const int size = lower.font.pixelSize;
    const double numberLeft = px(lower.box.right()) - arial::textWidth(lower.text(), size);
    const double signRight = px(sign.box.left) + arial::textWidth(sign.text(), sign.font.pixelSize);
    const double shift = signRight + signGap(size) - numberLeft;
    if (lower.text().empty() || shift <= 0) {
        return true;
    }
    const double limit = (k - 1) % columns == 0
                             ? px(paperRimMm - key.page.marginLeft)
                             : px(key.cell(column_cells::upper(k - 1)).box.right()) + 2 * gapPx;
    if (px(sign.box.left) - shift < limit) {
        return false;
    }
    sign.box.left -= mm(shift);
    return true;
}

// The column problems set anew on pages of their own, each as wide as its widest number (or
// its sign and lower number, or its result) needs, in the template's size, with its result
// under its rule.
std::vector<report::Report> columnKeyOnOwnPages(const report::Report& paper,
                                                const report::Report& sheetTemplate,
                                                const report::Report& sheet,
                                                const std::vector<ColumnKeyEntry>& entries,
                                                const ColumnProblems& problems) {
    const report::Cell& upper1 = sheetTemplate.cell(column_cells::upper(1));
    const int size = upper1.font.pixelSize;
    const std::string sign = sheet.cell(column_cells::sign(1)).text();
    const report::Cell& rule1 = sheetTemplate.cell(column_cells::rule(1));
    const double ruleBottom =
        px(rule1.box.top + rule1.box.height / 2 - upper1.box.top) + rule1.penWidth / 2.0;
    const double baselineBelow = ruleBottom + gapPx + arial::digitHeight(size);
    const double rowHeight = baselineBelow + 0.8 * size;
    std::vector<int> shown;
    double widest = 0;
    for (int k = 1; k <= columnProblemCount; ++k) {
        const ColumnProblem& problem = problems[static_cast<std::size_t>(k)];
        const std::string& result = entries[static_cast<std::size_t>(k)].result;
        if (result.empty()) {
            continue;
        }
        shown.push_back(k);
        widest = std::max({widest, arial::textWidth(problem.FirstNumber, size),
                           arial::textWidth(sign, size) + signGap(size) +
                               arial::textWidth(problem.SecondNumber, size),
                           arial::textWidth(result, size)});
    }
    widest += 2;
    const int perRow = problemsPerRow(px(paper.page.bandWidth), widest);
    const double pitch = px(paper.page.bandWidth) / perRow;
    const std::vector<RowPlace> rows =
        stackRows(std::vector<double>((shown.size() + perRow - 1) / perRow, rowHeight),
                  px(paper.cell(column_cells::upper(1)).box.top),
                  px(paper.cell(frame_cells::FooterRibbon).box.top) - gapPx);
    std::vector<report::Report> pages(rows.empty() ? 1 : rows.back().page + 1, paper);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int k = shown[i];
        const ColumnProblem& problem = problems[static_cast<std::size_t>(k)];
        const RowPlace& row = rows[i / std::size_t(perRow)];
        // Right aligned in its share of the row, as the sheet's columns are.
        const double right = double(i % std::size_t(perRow) + 1) * pitch - ownColumnGap;
        const double left = right - widest;
        const double top = row.top;
        const auto placed = [&](const report::Cell& cell, std::string name, double cellLeft,
                                double width) {
            report::Cell copy = cell;
            copy.name = std::move(name);
            copy.box.left = mm(cellLeft);
            copy.box.width = mm(width);
            copy.box.top = mm(top) + (cell.box.top - upper1.box.top);
            return copy;
        };
        const std::string n = std::to_string(k);
        report::Report& key = pages[row.page];
        key.add(placed(upper1, "KeyUpper" + n, left, widest)).setText(problem.FirstNumber);
        key.add(placed(sheetTemplate.cell(column_cells::lower(1)), "KeyLower" + n, left, widest))
            .setText(problem.SecondNumber);
        key.add(placed(sheetTemplate.cell(column_cells::sign(1)), "KeySign" + n, left,
                       px(sheetTemplate.cell(column_cells::sign(1)).box.width)))
            .setText(sign);
        key.add(placed(rule1, "KeyRuleOf" + n, left, widest));
        key.add(keyTextCellAt(key_cells::result(k), entries[static_cast<std::size_t>(k)].result,
                              size, report::Align::Right, right, top + baselineBelow));
    }
    return pages;
}

} // namespace

std::vector<report::Report> columnKeyPages(report::Report sheet, ColumnPage page,
                                           const ColumnProblems& problems,
                                           ColumnOperation operation, report::Report ownPaper) {
    markAsAnswerKey(sheet);
    const std::vector<ColumnKeyEntry> key = columnKey(problems, operation, columnProblemCount);
    report::Report onSheet = sheet;
    bool fits = true;
    for (int k = 1; k <= columnProblemCount && fits; ++k) {
        const std::string& result = key[static_cast<std::size_t>(k)].result;
        if (result.empty()) {
            continue;
        }
        auto cell = resultOnSheet(onSheet, k, result);
        fits = cell && signClearOfNumber(onSheet, k);
        if (cell) {
            onSheet.add(std::move(*cell));
        }
    }
    if (fits) {
        return {std::move(onSheet)};
    }
    markAsAnswerKey(ownPaper);
    // The page's own problems stay empty; the key sets every problem anew.
    for (int k = 1; k <= columnProblemCount; ++k) {
        for (const std::string& name : {column_cells::upper(k), column_cells::lower(k),
                                        column_cells::sign(k), column_cells::rule(k)}) {
            ownPaper.cell(name).enabled = false;
        }
    }
    return columnKeyOnOwnPages(ownPaper, makeColumnTemplate(page), sheet, key, problems);
}
