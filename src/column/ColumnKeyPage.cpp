// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnKeyPage.h"

#include "column/ColumnTemplates.h"
#include "common/Text.h"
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

constexpr int columns = 5;
// Report pixels kept free between a key text and anything beside or below it.
constexpr double gapPx = 3;
// The smallest sizes a teacher reads at arm's length: 8 pt for an answer, 7 pt for the steps
// of a worked division (in report pixels, rounded up).
constexpr int smallestAnswerSize = 11;
constexpr int smallestWorkingSize = 10;
// Printers leave a rim at the paper's edge unprinted, in millimetres.
constexpr double paperRimMm = 5;
// Report pixels between the columns and between the rows of a key on pages of its own.
constexpr double ownColumnGap = 8;

// Where rows of these heights stand when stacked from `firstTop`, onto a further page
// whenever a row would pass `bottom`: each row's page and top.
struct RowPlace {
    std::size_t page;
    double top;
};
std::vector<RowPlace> stackRows(const std::vector<double>& heights, double firstTop,
                                double bottom) {
    std::vector<RowPlace> places;
    RowPlace next{0, firstTop};
    for (const double height : heights) {
        if (next.top + height > bottom && next.top > firstTop) {
            next = {next.page + 1, firstTop};
        }
        places.push_back(next);
        next.top += height;
    }
    return places;
}

// How many problems of this width a row of the band holds, up to the sheet's five.
int problemsPerRow(double bandWidth, double widest) {
    return std::clamp(int((bandWidth + ownColumnGap) / (widest + ownColumnGap)), 1, 5);
}

double px(double mm) {
    return mm / report::mmPerPixel;
}
double mm(double pixels) {
    return pixels * report::mmPerPixel;
}

// How far left of its dividend cell a division's working may reach (its minus signs under a
// dividend that fills the cell), and so where the quotient of the problem before it ends.
double workingAllowance(ColumnPage page) {
    return page == ColumnPage::Full ? 12 : 8;
}

// The largest size from `largest` down to `smallest` at which the text fits the width, or 0.
int fittingSize(const std::string& text, int largest, int smallest, double widthPx) {
    for (int size = largest; size >= smallest; --size) {
        if (arial::textWidth(text, size) <= widthPx) {
            return size;
        }
    }
    return 0;
}

report::Cell keyRule(std::string name, double left, double right, double y) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::HorizontalLine;
    cell.color = report::keyInk;
    cell.penWidth = 1;
    cell.box = {mm(left), mm(y - 0.5), mm(right - left), mm(1)};
    return cell;
}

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
