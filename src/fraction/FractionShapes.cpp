// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionShapes.h"

#include <algorithm>

namespace fraction {

namespace {

// Turns a fraction into a list of equally divided shapes, then places such a list as report cells.
// fractionShapes settles the kind, the part count and the shading; fractionShapeCells takes kind
// and part count from the first shape alone, so one list must hold shapes of a single denominator.
// layoutIn sizes the shapes for one row and for two, and the chosen layout gives every cell the
// same width and height.
constexpr double circleDiameter = 11; // at most
constexpr double barHeight = 6;       // at most
constexpr double barPartWidth = 3;    // at most
constexpr double shapeGap = 1.5;      // between shapes in a row
constexpr double rowGap = 1;          // between the two rows
// Two rows read less easily than one, so they must make the parts clearly larger.
constexpr double twoRowsGain = 1.25;

// One way of laying the shapes out: how many rows and the size of every shape.
struct Layout {
    int rows = 1;
    int perRow = 1;
    double width = 0;
    double height = 0;
    double quality = -1; // the smaller of a part's width and the shape's height
};

Layout layoutIn(int rows, int count, int parts, report::ShapeKind kind, const ShapeRoom& room) {
    Layout layout;
    layout.rows = rows;
    // Rounded up, so that no shape is left over: 5 shapes in 2 rows give (5 + 1) / 2 = 3 in a full
    // row.
    layout.perRow = (count + rows - 1) / rows;
    const double rowHeight = (room.height - (rows - 1) * rowGap) / rows;
    const double widthEach =
        (room.right - room.left - (layout.perRow - 1) * shapeGap) / layout.perRow;
    if (kind == report::ShapeKind::Circle) {
        layout.width = layout.height = std::min({circleDiameter, rowHeight, widthEach});
        layout.quality = layout.width;
    } else {
        layout.height = std::min(barHeight, rowHeight);
        // A bar grows with its parts until the room stops it: 5 parts want 15 mm, but with 10 mm
        // for each bar a part is 2 mm wide, and that is the quality.
        layout.width = std::min(barPartWidth * parts, widthEach);
        layout.quality = std::min(layout.width / parts, layout.height);
    }
    return layout;
}

} // namespace

report::ShapeKind shapeKindFor(int denominator) {
    switch (denominator) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
        return report::ShapeKind::Circle;
    default:
        return report::ShapeKind::Bar;
    }
}

std::vector<report::ShapeParts> fractionShapes(int whole, int numerator, int denominator) {
    if (denominator < 1) {
        return {};
    }
    const report::ShapeKind kind = shapeKindFor(denominator);
    // Counting in parts carries an improper numerator into the wholes: 1 and 7/4 make 11 quarters,
    // so two full circles and one with 3 shaded.
    const int parts = whole * denominator + numerator;
    std::vector<report::ShapeParts> shapes(
        std::size_t(parts / denominator),
        {.kind = kind, .parts = denominator, .shaded = denominator});
    // Zero has neither wholes nor a rest, yet still gets one shape, with nothing shaded.
    if (parts % denominator != 0 || shapes.empty()) {
        shapes.push_back({.kind = kind, .parts = denominator, .shaded = parts % denominator});
    }
    return shapes;
}

std::vector<report::Cell> fractionShapeCells(const std::string& prefix,
                                             const std::vector<report::ShapeParts>& shapes,
                                             const ShapeRoom& room, ShapeSide side) {
    if (shapes.empty()) {
        return {};
    }
    const int count = int(shapes.size());
    const int parts = shapes.front().parts;
    Layout best = layoutIn(1, count, parts, shapes.front().kind, room);
    if (count > 1) {
        const Layout twoRows = layoutIn(2, count, parts, shapes.front().kind, room);
        if (twoRows.quality > best.quality * twoRowsGain) {
            best = twoRows;
        }
    }
    // Centres the whole block on middle: two rows of 6 mm bars are 13 mm high with their gap, so
    // the top lies 6.5 mm above it.
    const double top = room.middle - (best.rows * best.height + (best.rows - 1) * rowGap) / 2;
    std::vector<report::Cell> cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / best.perRow;
        const int column = i % best.perRow;
        // The last row may be short: of 5 shapes at 3 a row, row 1 holds min(3, 5 - 3) = 2. Its
        // own width is needed so that it too ends at the right edge on that side.
        const int inRow = std::min(best.perRow, count - row * best.perRow);
        const double rowWidth = inRow * best.width + (inRow - 1) * shapeGap;
        const double rowLeft = side == ShapeSide::Left ? room.left : room.right - rowWidth;
        report::Cell cell;
        cell.name = prefix + "Shape" + std::to_string(i + 1);
        cell.kind = report::CellKind::FractionShape;
        cell.box = {.left = rowLeft + column * (best.width + shapeGap),
                    .top = top + row * (best.height + rowGap),
                    .width = best.width,
                    .height = best.height};
        cell.color = report::keyInk;
        cell.shape = shapes[std::size_t(i)];
        cells.push_back(std::move(cell));
    }
    return cells;
}

} // namespace fraction
