#include "fraction/FractionOperationPage.h"

#include "fraction/StackedFraction.h"
#include "report/SheetFrame.h"

#include <array>

namespace {

// Left edges of one column's cells; the widths are the same in both columns.
struct ColumnPlaces {
    double whole;
    double fraction1;
    double operatorSign;
    double fraction2;
    double equals;
};

constexpr ColumnPlaces leftColumn{11.6, 15.9, 22.2, 29.1, 36.0};
constexpr ColumnPlaces rightColumn{109.0, 113.2, 120.1, 126.5, 132.8};
constexpr double wholeWidth = 4.2;
constexpr double fractionWidth = 6.35;
constexpr double operatorWidth = 6.35;
constexpr double equalsWidth = 2.65;

// Tops of the numerators, the one-line cells and the denominators; the first two rows have
// lower one-line cells.
constexpr std::array<fraction::RowTops, 13> rows{{
    {15.2, 16.9, 20.2, 4.5},
    {31.8, 33.4, 36.4, 4.5},
    {49.7, 51.3, 55.0},
    {70.9, 73.6, 76.7},
    {92.6, 94.2, 97.4},
    {113.2, 115.4, 118.5},
    {134.4, 137.1, 140.2},
    {156.1, 157.7, 160.9},
    {176.7, 178.9, 182.0},
    {200.6, 202.1, 205.3},
    {221.2, 223.3, 226.5},
    {242.4, 245.0, 248.2},
    {261.9, 263.5, 266.7},
}};

report::Cell columnLine() {
    report::Cell line;
    line.name = "QRShape1";
    line.kind = report::CellKind::VerticalLine;
    line.box = {105.8, 14.8, 0.8, 256.4};
    return line;
}

void addProblemCells(report::Report& page, int k) {
    const ColumnPlaces& x = k % 2 == 1 ? leftColumn : rightColumn;
    const fraction::RowTops& row = rows[static_cast<std::size_t>((k + 1) / 2 - 1)];
    const int first = 7 * k - 6;
    auto name = [first](int offset) { return fractionOperationCellName(first + offset); };
    fraction::addStackedFraction(page, name(0), name(1), x.fraction1, fractionWidth, row);
    fraction::addOneLineCell(page, name(2), x.whole, wholeWidth, row, report::Align::Right);
    fraction::addOneLineCell(page, name(3), x.operatorSign, operatorWidth, row,
                             report::Align::Center);
    fraction::addStackedFraction(page, name(4), name(5), x.fraction2, fractionWidth, row);
    fraction::addOneLineCell(page, name(6), x.equals, equalsWidth, row, report::Align::Center);
    page.cell(name(6)).setText("=");
}

} // namespace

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
        const std::array<const std::string*, 6> texts = {&p.Numerator1, &p.Denominator1,
                                                         &p.Whole1,     &p.OperatorText,
                                                         &p.Numerator2, &p.Denominator2};
        for (int i = 0; i < 6; ++i) {
            page.cell(fractionOperationCellName(7 * k - 6 + i))
                .setText(*texts[static_cast<std::size_t>(i)]);
        }
    }
}
