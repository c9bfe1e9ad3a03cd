// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnTemplates.h"

#include <array>
#include <utility>

namespace column_cells {
// Each problem takes two consecutive numbers, the odd one above and the even one below: problem 1
// has QRRichText1 and QRRichText2, problem 50 has 99 and 100.
std::string upper(int k) {
    return "QRRichText" + std::to_string(2 * k - 1);
}
std::string lower(int k) {
    return "QRRichText" + std::to_string(2 * k);
}
std::string sign(int k) {
    return "QRLabel" + std::to_string(k);
}
std::string rule(int k) {
    return "QRShape" + std::to_string(k);
}
// The offset of 100 starts the divisions after the numbers that the 50 column problems use:
// division 1 has QRRichText101 as dividend and QRRichText102 as divisor.
std::string dividend(int k) {
    return "QRRichText" + std::to_string(100 + 2 * k - 1);
}
std::string divisor(int k) {
    return "QRRichText" + std::to_string(100 + 2 * k);
}
} // namespace column_cells

namespace {

// Problems run from left to right and then down, on both sheets and both pages. Numbers start at
// 1, so column and row come from k - 1: problem 7 is in column 1 of row 1, counted from 0.
constexpr int columns = 5;
// In millimetres, the same on both pages; columnRightEdgePixels states this width again as 50
// pixels, so the two must change together.
constexpr double numberWidth = 13.23;
// Room in report pixels between a long division's numbers and its bar, so that the last digit
// of the dividend and the first of the divisor stay clear of the line.
constexpr int divisionTextMargin = 2;

// One window's column sheet: where each row and column starts, and the cells' sizes.
struct ColumnLayout {
    std::array<double, columns> lefts;
    std::array<double, 10> upperTops;
    double numberHeight;
    int fontPixels;
    // This and the other offsets are measured down from the top of the row's upper number.
    double lowerOffset;
    double signOffset;
    double signWidth;
    double signHeight;
    double firstRowSignHeight;
    double ruleOffset;
    int rulePen;
    // The same column starts as in `lefts`, in pixels: 47.63 mm is 180. A column that moves must
    // be changed in both arrays.
    std::array<int, columns> leftPixels;
};

const ColumnLayout fullColumn{
    .lefts = {7.94, 47.63, 87.31, 127.00, 166.69},
    .upperTops = {12.70, 40.22, 65.62, 93.13, 118.53, 146.05, 171.45, 198.97, 224.37, 251.88},
    .numberHeight = 5.29,
    .fontPixels = 21,
    .lowerOffset = 5.29,
    .signOffset = 5.82,
    .signWidth = 3.44,
    .signHeight = 6.61,
    .firstRowSignHeight = 7.14,
    .ruleOffset = 10.58,
    .rulePen = 2,
    .leftPixels = {30, 180, 330, 480, 630},
};

const ColumnLayout halfColumn{
    .lefts = {7.94, 31.75, 55.56, 79.38, 103.19},
    .upperTops = {11.64, 30.69, 49.74, 68.79, 87.84, 106.89, 125.94, 142.88, 161.93, 178.86},
    .numberHeight = 4.76,
    .fontPixels = 16,
    .lowerOffset = 4.23,
    .signOffset = 4.23,
    .signWidth = 2.65,
    .signHeight = 5.03,
    .firstRowSignHeight = 5.03,
    .ruleOffset = 8.99,
    .rulePen = 1,
    .leftPixels = {30, 120, 210, 300, 390},
};

// On the half page the lower number of the ninth row sits a pixel higher than in the others.
constexpr int halfShortRow = 8;
// The usual offset would put it at 161.93 + 4.23 = 166.16 mm; this is 0.27 mm less.
constexpr double halfShortRowLowerTop = 165.89;

struct DivisionLayout {
    std::array<double, columns> dividendLefts;
    std::array<double, columns> divisorLefts;
    // Seven rows are what the half page needs. The full page has six and leaves the last entry at
    // 0, so a problem number above 30 there would land at the very top of the sheet.
    std::array<double, 7> rowTops;
    double dividendWidth, dividendHeight;
    double divisorWidth, divisorHeight;
    int fontPixels;
};

const DivisionLayout fullDivision{
    .dividendLefts = {0.00, 39.16, 80.43, 119.59, 158.75},
    .divisorLefts = {18.52, 57.68, 98.95, 138.11, 177.27},
    .rowTops = {13.23, 55.56, 97.90, 140.23, 182.56, 224.90, 0},
    .dividendWidth = 18.52,
    .dividendHeight = 10.58,
    .divisorWidth = 6.61,
    .divisorHeight = 5.29,
    .fontPixels = 21,
};

const DivisionLayout halfDivision{
    .dividendLefts = {0.00, 26.46, 52.92, 79.38, 105.83},
    .divisorLefts = {13.23, 39.69, 66.15, 92.60, 119.06},
    .rowTops = {12.70, 39.16, 65.62, 92.08, 118.53, 144.99, 171.45},
    .dividendWidth = 13.23,
    .dividendHeight = 7.94,
    .divisorWidth = 6.61,
    .divisorHeight = 4.50,
    .fontPixels = 16,
};

const ColumnLayout& columnLayout(ColumnPage page) {
    return page == ColumnPage::Full ? fullColumn : halfColumn;
}

const DivisionLayout& divisionLayout(ColumnPage page) {
    return page == ColumnPage::Full ? fullDivision : halfDivision;
}

// Sets what the numbers of both sheets share; the text is left for whoever fills the sheet.
report::Cell numberCell(std::string name, report::RectMm box, int fontPixels, report::Align align) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::RichText;
    cell.box = box;
    cell.font = {"Arial", fontPixels, false, false};
    cell.align = align;
    // A number wider than its cell keeps all its digits: a right-aligned one its units at the
    // right edge, the left-aligned divisor its start at the division bar.
    cell.overflows = true;
    return cell;
}

} // namespace

TemplateKind columnTemplateKind(ColumnPage page) {
    return page == ColumnPage::Full ? TemplateKind::A4Column : TemplateKind::A5Column;
}

TemplateKind divisionTemplateKind(ColumnPage page) {
    return page == ColumnPage::Full ? TemplateKind::A4Division : TemplateKind::A5Division;
}

// Depends on the column alone: problem 7 on the full page gives 180 + 50 = 230, and so do problems
// 2 and 12.
int columnRightEdgePixels(ColumnPage page, int k) {
    constexpr int numberWidthPixels = 50;
    return columnLayout(page).leftPixels[static_cast<std::size_t>((k - 1) % columns)] +
           numberWidthPixels;
}

// Starts from the page's frame and adds four cells for each problem, all placed from the row's top
// and the column's left.
report::Report makeColumnTemplate(ColumnPage page) {
    const ColumnLayout& g = columnLayout(page);
    report::Report sheet = makeFrameTemplate(columnTemplateKind(page));
    for (int k = 1; k <= columnProblemCount; ++k) {
        const int c = (k - 1) % columns;
        const int r = (k - 1) / columns;
        const double x = g.lefts[static_cast<std::size_t>(c)];
        // Ten row tops times five columns allow at most 50 problems; the index is not checked, so
        // a larger count needs more tops.
        const double y = g.upperTops[static_cast<std::size_t>(r)];
        double lowerTop = y + g.lowerOffset;
        // Only the lower number moves in this row; the sign and the rule keep their offsets from
        // y.
        if (page == ColumnPage::Half && r == halfShortRow) {
            lowerTop = halfShortRowLowerTop;
        }
        sheet.add(numberCell(column_cells::upper(k), {x, y, numberWidth, g.numberHeight},
                             g.fontPixels, report::Align::Right));
        sheet.add(numberCell(column_cells::lower(k), {x, lowerTop, numberWidth, g.numberHeight},
                             g.fontPixels, report::Align::Right));

        report::Cell sign;
        sign.name = column_cells::sign(k);
        sign.kind = report::CellKind::Label;
        sign.box = {x, y + g.signOffset, g.signWidth, r == 0 ? g.firstRowSignHeight : g.signHeight};
        sign.font = {"Arial", g.fontPixels, false, false};
        sign.autoSize = true;
        sign.setText("+");
        sheet.add(sign);

        report::Cell rule;
        rule.name = column_cells::rule(k);
        rule.kind = report::CellKind::HorizontalLine;
        // The rule's box begins where the lower number's ends: 5.29 + 5.29 = 10.58 mm on the full
        // page, 4.23 + 4.76 = 8.99 mm on the half page.
        rule.box = {x, y + g.ruleOffset, numberWidth, 1.32};
        rule.penWidth = g.rulePen;
        sheet.add(rule);
    }
    return sheet;
}

report::Report makeDivisionTemplate(ColumnPage page) {
    const DivisionLayout& g = divisionLayout(page);
    report::Report sheet = makeFrameTemplate(divisionTemplateKind(page));
    // Unlike on the column sheet, the number of problems depends on the page.
    for (int k = 1; k <= divisionProblemCount(page); ++k) {
        const auto c = static_cast<std::size_t>((k - 1) % columns);
        const double top = g.rowTops[static_cast<std::size_t>((k - 1) / columns)];
        report::Cell dividend = numberCell(
            column_cells::dividend(k), {g.dividendLefts[c], top, g.dividendWidth, g.dividendHeight},
            g.fontPixels, report::Align::Right);
        dividend.frame.right = true; // the bar of the long division
        dividend.textMargin = divisionTextMargin;
        sheet.add(std::move(dividend));
        // Shares its top with the dividend but is less high, 5.29 against 10.58 mm on the full
        // page, so its underline meets the bar partway down and leaves room below for the
        // quotient.
        report::Cell divisor = numberCell(column_cells::divisor(k),
                                          {g.divisorLefts[c], top, g.divisorWidth, g.divisorHeight},
                                          g.fontPixels, report::Align::Left);
        divisor.frame.bottom = true; // the line under the divisor
        divisor.textMargin = divisionTextMargin;
        sheet.add(std::move(divisor));
    }
    return sheet;
}
