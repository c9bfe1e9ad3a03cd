// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's pictures of a fraction: as many whole shapes as the fraction holds wholes,
// then one shape with the rest of its parts shaded, every shape cut into the denominator's
// parts. Circles for the denominators that a pupil halves and thirds by eye (2, 3, 4, 6, 8),
// bars for the others, which a ruler divides. The shapes are laid out in one or two rows in
// the room given, as large as it lets them be.
#pragma once

#include "report/Report.h"

#include <string>
#include <vector>

namespace fraction {

// The free room of a problem row, in band millimetres; the shapes are centred on middle.
struct ShapeRoom {
    double left;
    double right;
    double middle;
    double height;
};

enum class ShapeSide { Left, Right };

report::ShapeKind shapeKindFor(int denominator);

// The shapes of whole + numerator / denominator, wholes first (each all shaded), the rest last.
std::vector<report::ShapeParts> fractionShapes(int whole, int numerator, int denominator);

// One FractionShape cell per shape, in the key's ink, named prefix + "Shape1", "Shape2" …,
// against the room's left or right side.
std::vector<report::Cell> fractionShapeCells(const std::string& prefix,
                                             const std::vector<report::ShapeParts>& shapes,
                                             const ShapeRoom& room, ShapeSide side);

} // namespace fraction
