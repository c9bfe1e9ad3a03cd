// SPDX-License-Identifier: GPL-3.0-or-later
// The key's fraction shapes: which shapes a fraction takes and how they share a row's room.
#include "fraction/FractionShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fraction::ShapeRoom;
using fraction::ShapeSide;
using report::ShapeKind;

} // namespace

// Each row lists the shaded count of every shape in drawing order: the wholes come first and full,
// then what is left. An improper fraction is split the same way, so 17/9 gives 9 and 8. A part
// that comes out even leaves no empty shape behind it: 4/4 gives one full shape, and 1 0/5 gives
// just the whole.
TEST(FractionShapes, WholesFirstThenTheRest) {
    struct Case {
        int whole, numerator, denominator;
        std::vector<int> shaded; // per shape
    };
    const Case cases[] = {
        {.whole = 0, .numerator = 3, .denominator = 4, .shaded = {3}},
        {.whole = 2, .numerator = 1, .denominator = 3, .shaded = {3, 3, 1}},
        {.whole = 0, .numerator = 4, .denominator = 4, .shaded = {4}},
        {.whole = 0, .numerator = 7, .denominator = 4, .shaded = {4, 3}},
        {.whole = 0, .numerator = 17, .denominator = 9, .shaded = {9, 8}},
        {.whole = 5, .numerator = 8, .denominator = 9, .shaded = {9, 9, 9, 9, 9, 8}},
        {.whole = 1, .numerator = 0, .denominator = 5, .shaded = {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.whole) + " " + std::to_string(c.numerator) + "/" +
                     std::to_string(c.denominator));
        const auto shapes = fraction::fractionShapes(c.whole, c.numerator, c.denominator);
        // An assertion that stops the test, because the loop below uses the same index for both
        // lists; a longer result would read past the end of c.shaded.
        ASSERT_EQ(shapes.size(), c.shaded.size());
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(shapes[i].parts, c.denominator);
            EXPECT_EQ(shapes[i].shaded, c.shaded[i]);
            // The kind depends on the denominator alone, so the full shapes and the partly shaded
            // one of a fraction look alike.
            EXPECT_EQ(shapes[i].kind, fraction::shapeKindFor(c.denominator));
        }
    }
}

// The table is wider than the name: 4, 6 and 8 are circles as well, while 5, 7, 9 and 12 are bars.
// The row for 12 shows that being divisible by 2 and 3 is not enough for a circle.
TEST(FractionShapes, CirclesForHalvesAndThirdsBarsForTheRest) {
    const struct {
        int denominator;
        ShapeKind kind;
    } cases[] = {{2, ShapeKind::Circle}, {3, ShapeKind::Circle}, {4, ShapeKind::Circle},
                 {5, ShapeKind::Bar},    {6, ShapeKind::Circle}, {7, ShapeKind::Bar},
                 {8, ShapeKind::Circle}, {9, ShapeKind::Bar},    {12, ShapeKind::Bar}};
    for (const auto& c : cases) {
        EXPECT_EQ(fraction::shapeKindFor(c.denominator), c.kind) << c.denominator;
    }
}

// In rooms from the widest to the narrowest the shapes stay inside, apart, circles round, set
// against the side asked for; more shapes are never larger.
TEST(FractionShapes, FillTheRoomWithoutLeavingIt) {
    // The rooms are 76, 25 and 31 wide and 11 high. The middle is the vertical centre, so the
    // first room reaches from 21.5 to 32.5.
    const ShapeRoom rooms[] = {{.left = 26, .right = 102, .middle = 27, .height = 11},
                               {.left = 77, .right = 102, .middle = 140, .height = 11},
                               {.left = 170, .right = 201, .middle = 200, .height = 11}};
    for (const ShapeRoom& room : rooms) {
        for (const int denominator : {2, 3, 5, 8, 9}) {
            // Larger than any area here, so the first comparison holds. It starts anew for each
            // denominator, as sizes are only compared within one room and one kind of shape.
            double previous = 1e9;
            for (int whole = 0; whole <= 5; ++whole) {
                SCOPED_TRACE(std::to_string(room.left) + " " + std::to_string(denominator) + " " +
                             std::to_string(whole));
                // The numerator stays 1, so the count of shapes is whole + 1 and runs from one to
                // six.
                const auto shapes = fraction::fractionShapes(whole, 1, denominator);
                for (const ShapeSide side : {ShapeSide::Left, ShapeSide::Right}) {
                    const auto cells = fraction::fractionShapeCells("K", shapes, room, side);
                    // Cells and shapes must match one to one, because the checks below read
                    // shapes[i] for cells[i] and take the front cell.
                    ASSERT_EQ(cells.size(), shapes.size());
                    for (std::size_t i = 0; i < cells.size(); ++i) {
                        const report::RectMm& b = cells[i].box;
                        EXPECT_EQ(cells[i].kind, report::CellKind::FractionShape);
                        EXPECT_EQ(cells[i].color, report::keyInk);
                        EXPECT_GE(b.left, room.left - 1e-9);
                        EXPECT_LE(b.right(), room.right + 1e-9);
                        EXPECT_GE(b.top, room.middle - room.height / 2 - 1e-9);
                        EXPECT_LE(b.bottom(), room.middle + room.height / 2 + 1e-9);
                        if (shapes[i].kind == ShapeKind::Circle) {
                            EXPECT_DOUBLE_EQ(b.width, b.height);
                        }
                        // Looks at each pair once. Two boxes are apart when one ends before the
                        // other starts in either direction; touching edges are allowed.
                        for (std::size_t j = 0; j < i; ++j) {
                            const report::RectMm& o = cells[j].box;
                            EXPECT_TRUE(b.left >= o.right() || o.left >= b.right() ||
                                        b.top >= o.bottom() || o.top >= b.bottom());
                        }
                    }
                    const auto& first = cells.front().box;
                    if (side == ShapeSide::Left) {
                        EXPECT_DOUBLE_EQ(first.left, room.left);
                    } else {
                        // The cell that reaches farthest right need not be the last one, so the
                        // edge is searched for over all the cells.
                        const double right =
                            std::max_element(cells.begin(), cells.end(),
                                             [](const auto& a, const auto& b) {
                                                 return a.box.right() < b.box.right();
                                             })
                                ->box.right();
                        EXPECT_NEAR(right, room.right, 1e-9);
                    }
                }
                const auto cells = fraction::fractionShapeCells("K", shapes, room, ShapeSide::Left);
                // The first shape's area stands for the size at this count and must not exceed the
                // one found with one whole fewer.
                const double area = cells.front().box.width * cells.front().box.height;
                EXPECT_LE(area, previous + 1e-9);
                previous = area;
            }
        }
    }
}
