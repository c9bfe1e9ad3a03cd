// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnKeyPage.h"

#include "column/ColumnTemplates.h"
#include "common/Text.h"
#include "numbers/ArialMetrics.h"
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
// Below this size the working is no longer worth reading: the key gives only the quotient
// and the remainder.
constexpr int smallestWorkingSize = 9;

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

// The largest size up to `largest` at which the text fits the width.
int fittingSize(const std::string& text, int largest, double widthPx) {
    int size = largest;
    while (size > 1 && arial::textWidth(text, size) > widthPx) {
        --size;
    }
    return size;
}

// One line of key digits between left and right, its baseline at `baseline`, in pixels. The
// box ends at the baseline: digits reach nothing below it, and the renderer keeps a line
// whose baseline lies in the box whole.
report::Cell keyText(std::string name, std::string text, int size, report::Align align, double left,
                     double right, double baseline) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::RichText;
    cell.font = {"Arial", size, false, false};
    cell.align = align;
    cell.color = report::keyInk;
    cell.box = {mm(left), mm(baseline - arial::ascent(size)), mm(right - left),
                mm(arial::ascent(size))};
    cell.setText(std::move(text));
    return cell;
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

void addResult(report::Report& key, int k, const std::string& result) {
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
    const int size = std::min(fittingSize(result, sheetSize, right - left),
                              sizeForHeight(sheetSize, bottom - top));
    key.add(keyText(key_cells::result(k), result, size, report::Align::Right, left, right,
                    top + arial::digitHeight(size)));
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

// The room of one long division, in pixels.
struct DivisionRoom {
    double dividendBaseline;
    double workingLeft;
    double bottom;
    int dividendSize;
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

// The baselines of the lines at this size, or nothing when they leave the room.
std::optional<std::vector<double>> placeWorking(const std::vector<WorkingLine>& lines,
                                                const DivisionRoom& room, int size) {
    std::vector<double> baselines;
    double baseline = room.dividendBaseline;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        baseline += (i % 2 == 0 ? plainGap(size) : ruleGap(size)) + arial::digitHeight(size);
        if (lines[i].right - arial::textWidth(lines[i].text, size) < room.workingLeft) {
            return std::nullopt;
        }
        baselines.push_back(baseline);
    }
    if (baselines.back() > room.bottom) {
        return std::nullopt;
    }
    return baselines;
}

void addWorking(report::Report& key, int k, const std::vector<WorkingLine>& lines,
                const std::vector<double>& baselines, int size, const DivisionRoom& room) {
    const double digitWidth = arial::textWidth("0", size);
    const double sheetDigitWidth = arial::textWidth("0", room.dividendSize);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const WorkingLine& line = lines[i];
        const bool last = i + 1 == lines.size();
        const double left = line.right - arial::textWidth(line.text, size) - 1;
        key.add(keyText(last ? key_cells::remainder(k) : key_cells::working(k, int(i) + 1),
                        line.text, size, report::Align::Right, left, line.right, baselines[i]));
        if (i % 2 == 0) {
            // The first product is taken from digits of the dividend, in the sheet's size.
            const double above = line.digitsAbove * (i == 0 ? sheetDigitWidth : digitWidth);
            const double width = std::max(line.productDigits * digitWidth, above);
            const double ruleLeft = std::max(room.workingLeft, line.right - width);
            key.add(keyRule(key_cells::rule(k, int(i) / 2 + 1), ruleLeft, line.right,
                            baselines[i] + ruleGap(size) / 2));
        }
    }
}

// Without the working, the remainder alone stands under the dividend's last digit.
void addRemainderOnly(report::Report& key, int k, const std::string& remainder, double right,
                      const DivisionRoom& room) {
    int size = room.dividendSize;
    while (size > 1) {
        const double baseline = room.dividendBaseline + plainGap(size) + arial::digitHeight(size);
        if (right - arial::textWidth(remainder, size) >= room.workingLeft &&
            baseline <= room.bottom) {
            break;
        }
        --size;
    }
    const double baseline = room.dividendBaseline + plainGap(size) + arial::digitHeight(size);
    key.add(keyText(key_cells::remainder(k), remainder, size, report::Align::Right,
                    right - arial::textWidth(remainder, size) - 1, right, baseline));
}

void addQuotient(report::Report& key, ColumnPage page, int k, int count,
                 const std::string& quotient) {
    const report::Cell& divisor = key.cell(column_cells::divisor(k));
    const double left = px(divisor.box.left);
    const bool lastColumn = (k - 1) % columns == columns - 1 || k == count;
    // The last column's quotient may reach into the right margin as far as the first
    // column's working reaches into the left one.
    const double right = lastColumn ? px(key.page.bandWidth) + workingAllowance(page) - gapPx
                                    : px(key.cell(column_cells::dividend(k + 1)).box.left) -
                                          workingAllowance(page) - gapPx;
    const int size =
        fittingSize(quotient, divisor.font.pixelSize, right - left - divisor.textMargin);
    const double top = px(divisor.box.bottom()) + 1;
    report::Cell cell = keyText(key_cells::quotient(k), quotient, size, report::Align::Left, left,
                                right, top + arial::ascent(size));
    cell.textMargin = divisor.textMargin;
    key.add(std::move(cell));
}

void addDivision(report::Report& key, ColumnPage page, int k, int count,
                 const ColumnProblem& problem, const ColumnKeyEntry& entry) {
    addQuotient(key, page, k, count, entry.quotient);
    const report::Cell& dividend = key.cell(column_cells::dividend(k));
    const int sheetSize = dividend.font.pixelSize;
    const double textRight = px(dividend.box.right()) - dividend.textMargin - dividend.penWidth;
    const double digitWidth = arial::textWidth("0", sheetSize);
    const int digits = int(problem.FirstNumber.size());
    const double nextTop = k + columns <= count
                               ? key.cell(column_cells::dividend(k + columns)).box.top
                               : key.cell(frame_cells::FooterRibbon).box.top;
    const DivisionRoom room{
        .dividendBaseline = px(dividend.box.top) + arial::ascent(sheetSize),
        .workingLeft = px(dividend.box.left) - workingAllowance(page),
        .bottom = px(nextTop) - gapPx,
        .dividendSize = sheetSize,
    };
    const double firstDigitRight = textRight - (digits - 1) * digitWidth;
    const std::vector<WorkingLine> lines =
        workingLines(problem, entry, firstDigitRight, digitWidth);
    for (int size = sheetSize; size >= smallestWorkingSize; --size) {
        if (const auto baselines = placeWorking(lines, room, size)) {
            addWorking(key, k, lines, *baselines, size, room);
            return;
        }
    }
    addRemainderOnly(key, k, entry.remainder, textRight, room);
}

} // namespace

report::Report columnKeyPage(report::Report sheet, const ColumnProblems& problems,
                             ColumnOperation operation) {
    markAsAnswerKey(sheet);
    const std::vector<ColumnKeyEntry> key = columnKey(problems, operation, columnProblemCount);
    for (int k = 1; k <= columnProblemCount; ++k) {
        const std::string& result = key[static_cast<std::size_t>(k)].result;
        if (!result.empty()) {
            addResult(sheet, k, result);
        }
    }
    return sheet;
}

report::Report divisionKeyPage(report::Report sheet, ColumnPage page,
                               const ColumnProblems& problems) {
    markAsAnswerKey(sheet);
    const int count = divisionProblemCount(page);
    const std::vector<ColumnKeyEntry> key = columnKey(problems, ColumnOperation::Division, count);
    for (int k = 1; k <= count; ++k) {
        const ColumnKeyEntry& entry = key[static_cast<std::size_t>(k)];
        if (!entry.quotient.empty()) {
            addDivision(sheet, page, k, count, problems[static_cast<std::size_t>(k)], entry);
        }
    }
    return sheet;
}
