// SPDX-License-Identifier: GPL-3.0-or-later
// What the column and division keys share in laying out their answers: the readable sizes,
// the gaps, and the rows of a key set on pages of its own.
#pragma once

#include "column/ColumnProblems.h"
#include "numbers/ArialMetrics.h"
#include "report/Report.h"

#include <algorithm>
#include <string>
#include <vector>

namespace column_key {

inline constexpr int columns = 5;
// Report pixels kept free between a key text and anything beside or below it.
inline constexpr double gapPx = 3;
// The smallest sizes a teacher reads at arm's length: 8 pt for an answer, 7 pt for the steps
// of a worked division (in report pixels, rounded up).
inline constexpr int smallestAnswerSize = 11;
inline constexpr int smallestWorkingSize = 10;
// Printers leave a rim at the paper's edge unprinted, in millimetres.
inline constexpr double paperRimMm = 5;
// Report pixels kept between the columns of a key on pages of its own.
inline constexpr double ownColumnGap = 8;

// Where rows of these heights stand when stacked from `firstTop`, onto a further page
// whenever a row would pass `bottom`: each row's page and top.
struct RowPlace {
    std::size_t page;
    double top;
};
inline std::vector<RowPlace> stackRows(const std::vector<double>& heights, double firstTop,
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
inline int problemsPerRow(double bandWidth, double widest) {
    return std::clamp(int((bandWidth + ownColumnGap) / (widest + ownColumnGap)), 1, 5);
}

inline double px(double mm) {
    return mm / report::mmPerPixel;
}
inline double mm(double pixels) {
    return pixels * report::mmPerPixel;
}

// How far left of its dividend cell a division's working may reach (its minus signs under a
// dividend that fills the cell), and so where the quotient of the problem before it ends.
inline double workingAllowance(ColumnPage page) {
    return page == ColumnPage::Full ? 12 : 8;
}

// The largest size from `largest` down to `smallest` at which the text fits the width, or 0.
inline int fittingSize(const std::string& text, int largest, int smallest, double widthPx) {
    for (int size = largest; size >= smallest; --size) {
        if (arial::textWidth(text, size) <= widthPx) {
            return size;
        }
    }
    return 0;
}

inline report::Cell keyRule(std::string name, double left, double right, double y) {
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::HorizontalLine;
    cell.color = report::keyInk;
    cell.penWidth = 1;
    cell.box = {mm(left), mm(y - 0.5), mm(right - left), mm(1)};
    return cell;
}

} // namespace column_key
