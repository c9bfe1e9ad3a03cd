// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/StackedFraction.h"

#include <utility>

namespace fraction {

// Builds the cells of a problem row. problemCell sets what they share, namely kind, font, box and
// alignment, and the two add functions supply the tops and heights from RowTops and put the cells
// on the page without text, in the order numerator, denominator.
report::Font problemFont() {
    return {"Comic Sans MS", 16, false, false};
}

report::Cell problemCell(std::string name, report::RectMm box, report::Align align) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::RichText;
    cell.box = box;
    cell.font = problemFont();
    cell.align = align;
    return cell;
}

// Both cells get the same left and width, so the numerator's bottom line spans the denominator's
// full column.
void addStackedFraction(report::Report& page, const std::string& numeratorName,
                        const std::string& denominatorName, double left, double width,
                        const RowTops& row) {
    report::Cell numerator = problemCell(
        numeratorName, {left, row.numerator, width, numeratorHeight}, report::Align::Center);
    numerator.frame.bottom = true;
    page.add(std::move(numerator));
    page.add(problemCell(denominatorName, {left, row.denominator, width, denominatorHeight},
                         report::Align::Center));
}

void addOneLineCell(report::Report& page, const std::string& name, double left, double width,
                    const RowTops& row, report::Align align) {
    page.add(problemCell(name, {left, row.oneLine, width, row.oneLineHeight}, align));
}

} // namespace fraction
