// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationPage.h"

#include "fraction/StackedFraction.h"
#include "report/SheetFrame.h"

#include <array>

namespace {

// Left edges of one column's cells; the widths are the same in both columns.
struct ColumnPlaces {
    // Holds the first operand's whole part only; the second operand's is printed within the
    // operator cell.
    double whole;
    double fraction1;
    double operatorSign;
    double fraction2;
    double equals;
};

constexpr ColumnPlaces leftColumn{
    .whole = 11.6, .fraction1 = 15.9, .operatorSign = 22.2, .fraction2 = 29.1, .equals = 36.0};
constexpr ColumnPlaces rightColumn{
    .whole = 109.0, .fraction1 = 113.2, .operatorSign = 120.1, .fraction2 = 126.5, .equals = 132.8};
// Fits the gap before the first fraction: 11.6 + 4.2 = 15.8 against 15.9 on the left, and 109.0 +
// 4.2 = 113.2 exactly on the right.
constexpr double wholeWidth = 4.2;
constexpr double fractionWidth = 6.35;
constexpr double operatorWidth = 6.35;
constexpr double equalsWidth = 2.65;

// Tops of the numerators, the one-line cells and the denominators; the first two rows have
// lower one-line cells.
constexpr std::array<fraction::RowTops, 13> rows{{
    {.numerator = 15.2, .oneLine = 16.9, .denominator = 20.2, .oneLineHeight = 4.5},
    {.numerator = 31.8, .oneLine = 33.4, .denominator = 36.4, .oneLineHeight = 4.5},
    {.numerator = 49.7, .oneLine = 51.3, .denominator = 55.0},
    {.numerator = 70.9, .oneLine = 73.6, .denominator = 76.7},
    {.numerator = 92.6, .oneLine = 94.2, .denominator = 97.4},
    {.numerator = 113.2, .oneLine = 115.4, .denominator = 118.5},
    {.numerator = 134.4, .oneLine = 137.1, .denominator = 140.2},
    {.numerator = 156.1, .oneLine = 157.7, .denominator = 160.9},
    {.numerator = 176.7, .oneLine = 178.9, .denominator = 182.0},
    {.numerator = 200.6, .oneLine = 202.1, .denominator = 205.3},
    {.numerator = 221.2, .oneLine = 223.3, .denominator = 226.5},
    {.numerator = 242.4, .oneLine = 245.0, .denominator = 248.2},
    {.numerator = 261.9, .oneLine = 263.5, .denominator = 266.7},
}};

report::Cell columnLine() {
    report::Cell line;
    line.name = "QRShape1";
    line.kind = report::CellKind::VerticalLine;
    line.box = {.left = 105.8, .top = 14.8, .width = 0.8, .height = 256.4};
    return line;
}

void addProblemCells(report::Report& page, int k) {
    // Problems are numbered across the page: odd ones stand on the left, even ones on the right of
    // the same row.
    const ColumnPlaces& x = k % 2 == 1 ? leftColumn : rightColumn;
    // Integer division pairs the problems: k = 1 and 2 both give row 0, k = 25 and 26 both give
    // row 12, the last of the thirteen.
    const fraction::RowTops& row = rows[static_cast<std::size_t>((k + 1) / 2 - 1)];
    const int first = 7 * k - 6;
    auto name = [first](int offset) { return fractionOperationCellName(first + offset); };
    fraction::addStackedFraction(page, name(0), name(1), x.fraction1, fractionWidth, row);
    // The whole part stands left of the first fraction although its cell number comes after it.
    // Right alignment keeps it close to that fraction.
    fraction::addOneLineCell(page, name(2), x.whole, wholeWidth, row, report::Align::Right);
    fraction::addOneLineCell(page, name(3), x.operatorSign, operatorWidth, row,
                             report::Align::Center);
    fraction::addStackedFraction(page, name(4), name(5), x.fraction2, fractionWidth, row);
    fraction::addOneLineCell(page, name(6), x.equals, equalsWidth, row, report::Align::Center);
    // This text is set once, when the page is built; filling the page does not write this cell
    // again.
    page.cell(name(6)).setText("=");
}

} // namespace

// Building, filling and the answer key all find cells through this name, so its numbering has to
// stay the same for all three.
std::string fractionOperationCellName(int number) {
    return "QRRichText" + std::to_string(number);
}

report::Report makeFractionOperationPage() {
    report::Report page = makeFrameTemplate(TemplateKind::Fraction);
    page.add(columnLine());
    for (int k = 1; k <= fractionProblemCount; ++k) {
        addProblemCells(page, k);
    }
    return page;
}

void fillFractionOperationCells(report::Report& page, const FractionProblemTable& problems) {
    for (int k = 1; k <= fractionProblemCount; ++k) {
        const FractionProblem& p = problems[static_cast<std::size_t>(k)];
        // The order must match the offsets 0 to 5 in addProblemCells, where the whole part follows
        // the first fraction. The pointers refer to the caller's table and spare copying the
        // strings.
        const std::array<const std::string*, 6> texts = {&p.Numerator1, &p.Denominator1,
                                                         &p.Whole1,     &p.OperatorText,
                                                         &p.Numerator2, &p.Denominator2};
        // Stops at offset 5, so problem 2 fills cells 8 to 13 and leaves the "=" in cell 14. Empty
        // texts are written too, which clears what an earlier preparation put there.
        for (int i = 0; i < 6; ++i) {
            page.cell(fractionOperationCellName(7 * k - 6 + i))
                .setText(*texts[static_cast<std::size_t>(i)]);
        }
    }
}
