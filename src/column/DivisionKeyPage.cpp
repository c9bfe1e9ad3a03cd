// SPDX-License-Identifier: GPL-3.0-or-later
// The division key: every long division worked out under its dividend, on the sheet's page
// or on pages of the key's own.
#include "column/ColumnKeyPage.h"

#include "column/ColumnKeyLayout.h"
#include "column/ColumnTemplates.h"
#include "common/Text.h"
#include "numbers/ArialMetrics.h"
#include "numbers/KeyText.h"
#include "report/SheetFrame.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace column_key;

// One line of a worked division: its text and the right edge of the dividend's digit under
// which it ends. A product line's rule is as wide as the product or as the digits above it
// that it is taken from, whichever is wider.
struct WorkingLine {
    std::string text;
    double right;
    int productDigits = 0; // product lines only
    int digitsAbove = 0;   // product lines only: the dividend's, or the line above's
};

double plainGap(int size) {
    return std::max(2.0, 0.25 * size);
}
double ruleGap(int size) {
    return std::max(4.0, 0.45 * size);
}

std::vector<WorkingLine> workingLines(const ColumnProblem& problem, const ColumnKeyEntry& entry,
                                      double digitRight0, double digitWidth) {
    const std::string& digits = problem.FirstNumber;
    const auto digitRight = [&](int place) { return digitRight0 + place * digitWidth; };
    const std::vector<DivisionStep> steps =
        longDivisionSteps(std::stoll(digits), std::stoll(problem.SecondNumber));
    std::vector<WorkingLine> lines;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DivisionStep& step = steps[i];
        WorkingLine product{std::string("-").append(decimal(step.product)),
                            digitRight(step.lastDigit)};
        product.productDigits = int(decimal(step.product).size());
        product.digitsAbove =
            i == 0 ? int(decimal(step.partialDividend).size()) : int(lines.back().text.size());
        lines.push_back(std::move(product));
        if (i + 1 < steps.size()) {
            // What is left, and after it the digits brought down for the next subtraction.
            const int next = steps[i + 1].lastDigit;
            std::string left = decimal(step.difference);
            left.append(digits, static_cast<std::size_t>(step.lastDigit + 1),
                        static_cast<std::size_t>(next - step.lastDigit));
            lines.push_back({std::move(left), digitRight(next)});
        } else {
            lines.push_back({entry.remainder, digitRight(int(digits.size()) - 1)});
        }
    }
    return lines;
}

// Where one division's key may write, in pixels: its working reaches left to `workingLeft`
// and down to `bottom`, its quotient right to `quotientRight`.
struct DivisionRoom {
    double workingLeft;
    double quotientRight;
    double bottom;
};

// The key cells of one division whose dividend and divisor cells are given: the quotient
// under the divisor's line, and the working under the dividend in the dividend's own size,
// so that every product stands under its own digits. Nothing when the room cannot hold them
// at the readable sizes.
std::optional<std::vector<report::Cell>> workedDivision(int k, const report::Cell& dividend,
                                                        const report::Cell& divisor,
                                                        const ColumnProblem& problem,
                                                        const ColumnKeyEntry& entry,
                                                        const DivisionRoom& room) {
    const int size = dividend.font.pixelSize;
    if (size < smallestWorkingSize) {
        return std::nullopt;
    }
    std::vector<report::Cell> cells;
    const double quotientLeft = px(divisor.box.left) + divisor.textMargin;
    const int quotientSize = fittingSize(entry.quotient, divisor.font.pixelSize, smallestAnswerSize,
                                         room.quotientRight - quotientLeft);
    if (quotientSize == 0) {
        return std::nullopt;
    }
    const double quotientBaseline = px(divisor.box.bottom()) + 1 + arial::ascent(quotientSize);
    cells.push_back(keyTextCell(key_cells::quotient(k), {entry.quotient}, quotientSize,
                                quotientLeft, quotientBaseline));

    const double textRight = px(dividend.box.right()) - dividend.textMargin - dividend.penWidth;
    const double digitWidth = arial::textWidth("0", size);
    const int digits = int(problem.FirstNumber.size());
    const std::vector<WorkingLine> lines =
        workingLines(problem, entry, textRight - (digits - 1) * digitWidth, digitWidth);
    double baseline = px(dividend.box.top) + arial::ascent(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const WorkingLine& line = lines[i];
        baseline += (i % 2 == 0 ? plainGap(size) : ruleGap(size)) + arial::digitHeight(size);
        if (line.right - arial::textWidth(line.text, size) < room.workingLeft ||
            baseline > room.bottom) {
            return std::nullopt;
        }
        const bool last = i + 1 == lines.size();
        cells.push_back(
            keyTextCellAt(last ? key_cells::remainder(k) : key_cells::working(k, int(i) + 1),
                          line.text, size, report::Align::Right, line.right, baseline));
        if (i % 2 == 0) {
            const double width = std::max(line.productDigits, line.digitsAbove) * digitWidth;
            const double ruleLeft = std::max(room.workingLeft, line.right - width);
            cells.push_back(keyRule(key_cells::rule(k, int(i) / 2 + 1), ruleLeft, line.right,
                                    baseline + ruleGap(size) / 2));
        }
    }
    return cells;
}

// The key on the sheet's own page, when every division has room there.
std::optional<report::Report> keyOnSheet(report::Report key, ColumnPage page,
                                         const std::vector<ColumnKeyEntry>& entries,
                                         const ColumnProblems& problems) {
    const int count = divisionProblemCount(page);
    std::vector<report::Cell> added;
    for (int k = 1; k <= count; ++k) {
        const ColumnKeyEntry& entry = entries[static_cast<std::size_t>(k)];
        if (entry.quotient.empty()) {
            continue;
        }
        const report::Cell& dividend = key.cell(column_cells::dividend(k));
        const bool lastColumn = (k - 1) % columns == columns - 1 || k == count;
        // The last column's quotient may reach into the right margin as far as the first
        // column's working reaches into the left one.
        const double quotientRight = lastColumn
                                         ? px(key.page.bandWidth) + workingAllowance(page) - gapPx
                                         : px(key.cell(column_cells::dividend(k + 1)).box.left) -
                                               workingAllowance(page) - gapPx;
        const double nextTop = k + columns <= count
                                   ? key.cell(column_cells::dividend(k + columns)).box.top
                                   : key.cell(frame_cells::FooterRibbon).box.top;
        const DivisionRoom room{.workingLeft = px(dividend.box.left) - workingAllowance(page),
                                .quotientRight = quotientRight,
                                .bottom = px(nextTop) - gapPx};
        auto cells = workedDivision(k, dividend, key.cell(column_cells::divisor(k)),
                                    problems[static_cast<std::size_t>(k)], entry, room);
        if (!cells) {
            return std::nullopt;
        }
        added.insert(added.end(), cells->begin(), cells->end());
    }
    for (report::Cell& cell : added) {
        key.add(std::move(cell));
    }
    return key;
}

// One division set anew for the key's own pages: its dividend and divisor cells, as the
// sheet's template draws them but as wide as their texts (and the quotient) need, in the
// template's size, and the room it takes.
struct FlowDivision {
    int k;
    report::Cell dividend;
    report::Cell divisor;
    double minusRoom; // left of the dividend, for the minus signs of the working
    double width;
    double height;
};

FlowDivision flowDivision(int k, const report::Report& sheetTemplate, const ColumnProblem& problem,
                          const ColumnKeyEntry& entry) {
    FlowDivision flow{.k = k,
                      .dividend = sheetTemplate.cell(column_cells::dividend(1)),
                      .divisor = sheetTemplate.cell(column_cells::divisor(1)),
                      .minusRoom = 0,
                      .width = 0,
                      .height = 0};
    report::Cell& dividend = flow.dividend;
    report::Cell& divisor = flow.divisor;
    const int size = dividend.font.pixelSize;
    dividend.name = "KeyDividend" + std::to_string(k);
    divisor.name = "KeyDivisor" + std::to_string(k);
    dividend.setText(problem.FirstNumber);
    divisor.setText(problem.SecondNumber);
    const double dividendWidth =
        std::max(px(dividend.box.width), arial::textWidth(problem.FirstNumber, size) +
                                             2 * dividend.textMargin + dividend.penWidth + 1);
    const double quotientWidth =
        std::max(arial::textWidth(problem.SecondNumber, divisor.font.pixelSize),
                 arial::textWidth(entry.quotient, divisor.font.pixelSize) + 3);
    const double divisorWidth =
        std::max(px(divisor.box.width), quotientWidth + 2 * divisor.textMargin + 1);
    dividend.box.width = mm(dividendWidth);
    divisor.box.width = mm(divisorWidth);
    flow.minusRoom = arial::textWidth("-", size) + 2;
    flow.width = flow.minusRoom + dividendWidth + divisorWidth;
    // As deep as its working: the dividend's line, then two lines for each subtraction.
    const std::size_t lines =
        2 *
        longDivisionSteps(std::stoll(problem.FirstNumber), std::stoll(problem.SecondNumber)).size();
    double depth = arial::ascent(size);
    for (std::size_t i = 0; i < lines; ++i) {
        depth += (i % 2 == 0 ? plainGap(size) : ruleGap(size)) + arial::digitHeight(size);
    }
    const double quotientDepth = px(divisor.box.height) + 1 + arial::lineSpacing(size);
    flow.height = std::max({px(dividend.box.height), depth + ruleGap(size), quotientDepth});
    return flow;
}

// The divisions worked out on pages of their own, row after row in as many columns as the
// widest division leaves room for, and onto a further page where a row would reach the
// footer.
std::vector<report::Report> keyOnOwnPages(const report::Report& paper,
                                          const report::Report& sheetTemplate, ColumnPage page,
                                          const std::vector<ColumnKeyEntry>& entries,
                                          const ColumnProblems& problems) {
    std::vector<FlowDivision> flows;
    double widest = 0;
    for (int k = 1; k <= divisionProblemCount(page); ++k) {
        const ColumnKeyEntry& entry = entries[static_cast<std::size_t>(k)];
        if (!entry.quotient.empty()) {
            flows.push_back(
                flowDivision(k, sheetTemplate, problems[static_cast<std::size_t>(k)], entry));
            widest = std::max(widest, flows.back().width);
        }
    }
    const int perRow = problemsPerRow(px(paper.page.bandWidth), widest);
    const double pitch = px(paper.page.bandWidth) / perRow;
    std::vector<double> heights;
    for (std::size_t first = 0; first < flows.size(); first += std::size_t(perRow)) {
        double height = 0;
        for (std::size_t i = first; i < std::min(flows.size(), first + perRow); ++i) {
            height = std::max(height, flows[i].height);
        }
        heights.push_back(height);
    }
    const std::vector<RowPlace> rows =
        stackRows(heights, px(paper.cell(column_cells::dividend(1)).box.top),
                  px(paper.cell(frame_cells::FooterRibbon).box.top) - gapPx);
    std::vector<report::Report> pages(rows.empty() ? 1 : rows.back().page + 1, paper);
    for (std::size_t i = 0; i < flows.size(); ++i) {
        FlowDivision& flow = flows[i];
        const std::size_t row = i / std::size_t(perRow);
        const double top = rows[row].top;
        const double left = double(i % std::size_t(perRow)) * pitch;
        flow.dividend.box.left = mm(left + flow.minusRoom);
        flow.dividend.box.top = mm(top);
        flow.divisor.box.left = flow.dividend.box.right();
        flow.divisor.box.top = mm(top);
        const DivisionRoom room{.workingLeft = left,
                                .quotientRight = left + pitch - gapPx,
                                .bottom = top + heights[row]};
        const auto cells = workedDivision(flow.k, flow.dividend, flow.divisor,
                                          problems[static_cast<std::size_t>(flow.k)],
                                          entries[static_cast<std::size_t>(flow.k)], room);
        report::Report& key = pages[rows[row].page];
        key.add(flow.dividend);
        key.add(flow.divisor);
        for (const report::Cell& cell : cells.value_or(std::vector<report::Cell>{})) {
            key.add(cell);
        }
    }
    return pages;
}

} // namespace

std::vector<report::Report> divisionKeyPages(report::Report sheet, ColumnPage page,
                                             const ColumnProblems& problems,
                                             report::Report ownPaper) {
    markAsAnswerKey(sheet);
    const int count = divisionProblemCount(page);
    const std::vector<ColumnKeyEntry> key = columnKey(problems, ColumnOperation::Division, count);
    if (auto onSheet = keyOnSheet(sheet, page, key, problems)) {
        return {std::move(*onSheet)};
    }
    markAsAnswerKey(ownPaper);
    // The page's own dividends and divisors stay empty; the key sets every division anew.
    for (int k = 1; ownPaper.has(column_cells::dividend(k)); ++k) {
        ownPaper.cell(column_cells::dividend(k)).enabled = false;
        ownPaper.cell(column_cells::divisor(k)).enabled = false;
    }
    return keyOnOwnPages(ownPaper, makeDivisionTemplate(page), page, key, problems);
}
