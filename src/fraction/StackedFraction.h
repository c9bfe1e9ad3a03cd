// SPDX-License-Identifier: GPL-3.0-or-later
// The cells that both fraction pages build their problems from: a stacked fraction (the
// numerator over a fraction bar, which is the numerator cell's bottom frame line, and the
// denominator below it) and the one-line cells beside it (whole part, operator, side text),
// all in the one problem font on a white ground. Callers give the cell names and places.
#pragma once

#include "report/Report.h"

#include <string>

namespace fraction {

inline constexpr double numeratorHeight = 5.3;
inline constexpr double denominatorHeight = 4.8;
inline constexpr double oneLineHeight = 4.8;

// The tops of one problem row and the height of its one-line cells (lower in the first rows).
struct RowTops {
    double numerator;
    double oneLine;
    double denominator;
    double oneLineHeight = fraction::oneLineHeight;
};

// Comic Sans MS 12 pt, that is 16 px at 96 per inch.
report::Font problemFont();

// A rich-text problem cell with no frame lines and no text yet.
report::Cell problemCell(std::string name, report::RectMm box, report::Align align);

// The numerator cell (centred, fraction bar below) and the denominator cell (centred) of one
// fraction whose column starts at left.
void addStackedFraction(report::Report& page, const std::string& numeratorName,
                        const std::string& denominatorName, double left, double width,
                        const RowTops& row);

// A one-line cell of the row (whole part right-aligned, operator centred, side text left).
void addOneLineCell(report::Report& page, const std::string& name, double left, double width,
                    const RowTops& row, report::Align align);

} // namespace fraction
