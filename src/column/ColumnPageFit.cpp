// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnPageFit.h"

#include "column/ColumnTemplates.h"
#include "numbers/ArialMetrics.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int columns = 5;
// Rounding of millimetres to pixels must not count as a collision.
constexpr double slack = 0.05;
// No limit on that side: a number's aligned edge stays where its cell puts it.
constexpr double unbounded = 1e9;
// Printers leave a rim at the paper's edge unprinted: a problem may reach into the page's
// side margins, but no nearer the edge than this.
constexpr double paperRimMm = 5;

double toPixels(double mm) {
    return mm / report::mmPerPixel;
}

// How far left and right of the band's left edge the problems may reach, in report pixels.
double pageLeft(const report::Report& page) {
    return toPixels(paperRimMm - page.page.marginLeft);
}
double pageRight(const report::Report& page) {
    return toPixels(page.page.paperWidth - page.page.marginLeft - paperRimMm);
}

struct Extent {
    double left;
    double right;
};

// Where a number cell's digits lie, in report pixels, when set at a pixel size: against the
// aligned side of the cell's text area, running out of the box on the other side.
Extent textExtent(const report::Cell& cell, int pixelSize) {
    const double width = arial::textWidth(cell.text(), pixelSize);
    const double bar = cell.frame.right ? cell.penWidth : 0;
    if (cell.align == report::Align::Right) {
        const double right = toPixels(cell.box.right()) - bar - cell.textMargin;
        return {right - width, right};
    }
    const double left = toPixels(cell.box.left) + cell.textMargin;
    return {left, left + width};
}

// A number that must stay between two limits, in report pixels.
struct Limit {
    const report::Cell* cell;
    double left;
    double right;
};

struct Fitting {
    std::vector<report::Cell*> numbers;
    std::vector<Limit> limits;

    bool fitsAt(int size) const {
        return std::all_of(limits.begin(), limits.end(), [&](const Limit& limit) {
            const Extent text = textExtent(*limit.cell, size);
            return text.left >= limit.left - slack && text.right <= limit.right + slack;
        });
    }

    // Sets every number in the largest size, up to the one designed, at which all of them
    // keep their limits.
    void setOneSize() const {
        if (numbers.empty()) {
            return;
        }
        int size = numbers.front()->font.pixelSize;
        while (size > 1 && !fitsAt(size)) {
            --size;
        }
        for (report::Cell* number : numbers) {
            number->font.pixelSize = size;
        }
    }
};

} // namespace

report::Report fittedColumnPage(report::Report page, ColumnPage which) {
    // The problems of a column end at its cells' right edge and may start after the right
    // edge of the column before (the page's left side for the first column).
    const auto rightEdge = [&](int column) {
        return double(columnRightEdgePixels(which, column + 1));
    };
    const auto leftLimit = [&](int column) {
        return column == 0 ? pageLeft(page) : rightEdge(column - 1) + columnGapPixels;
    };
    // All rules keep one length: the longest that every column has room for.
    double longestRule = rightEdge(0) - leftLimit(0);
    for (int column = 1; column < columns; ++column) {
        longestRule = std::min(longestRule, rightEdge(column) - leftLimit(column));
    }
    Fitting fitting;
    for (int k = 1; k <= columnProblemCount; ++k) {
        const int column = (k - 1) % columns;
        const double right = rightEdge(column);
        report::Cell& rule = page.cell(column_cells::rule(k));
        report::Cell& sign = page.cell(column_cells::sign(k));
        if (toPixels(rule.box.width) > longestRule + slack) {
            rule.box.left = report::pixelsToMm(right - longestRule);
            rule.box.width = report::pixelsToMm(longestRule);
            sign.box.left = rule.box.left;
        }
        report::Cell& upper = page.cell(column_cells::upper(k));
        report::Cell& lower = page.cell(column_cells::lower(k));
        fitting.numbers.insert(fitting.numbers.end(), {&upper, &lower});
        fitting.limits.push_back({&upper, leftLimit(column), unbounded});
        // The lower number stands level with the sign, so it starts after the sign's cell.
        const double signEnd = toPixels(sign.box.right());
        fitting.limits.push_back({&lower, std::max(leftLimit(column), signEnd), unbounded});
    }
    fitting.setOneSize();
    return page;
}

report::Report fittedDivisionPage(report::Report page, ColumnPage which) {
    // Problem by problem along each row: the dividend keeps a gap after the divisor of the
    // problem before and its line (the page's left side in the first column), and the last
    // divisor of the row stays on the page. A problem that has to be smaller is smaller
    // alone, so a long dividend in the first column, where the page's edge is near, spares
    // the others.
    for (int k = 1; k <= divisionProblemCount(which); ++k) {
        const int column = (k - 1) % columns;
        report::Cell& dividend = page.cell(column_cells::dividend(k));
        report::Cell& divisor = page.cell(column_cells::divisor(k));
        double start = pageLeft(page);
        if (column > 0) {
            // The divisor before, or the line under it where that is longer.
            const report::Cell& before = page.cell(column_cells::divisor(k - 1));
            start = std::max(textExtent(before, before.font.pixelSize).right,
                             toPixels(before.box.right())) +
                    divisionGapPixels;
        }
        Fitting fitting;
        fitting.numbers = {&dividend, &divisor};
        fitting.limits.push_back({&dividend, start, unbounded});
        fitting.limits.push_back(
            {&divisor, -unbounded, column == columns - 1 ? pageRight(page) : unbounded});
        fitting.setOneSize();
    }
    return page;
}
