// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing fraction shapes: a bar or a circle cut into its parts, the first ones shaded in a
// light tint of the cell's colour, outline and part lines in the colour itself.
#include "render/Renderer.h"
#include "report/SheetFrame.h"
#include "support/PageInk.h"
#include "support/ShapeSampling.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

using report::ShapeKind;

// One shape to draw together with what is expected of it. The box is in millimetres from the
// corner inside the page margins, not from the paper's edge.
struct Case {
    ShapeKind kind;
    int parts;
    int shaded;
    report::RectMm box;
};

// The order matters: shapesPage adds one cell for each entry in this order, and both tests pair an
// entry with its cell by position. The shapes keep at least 5 mm between them, so that the ink of
// one can be measured without its neighbours.
const Case cases[] = {
    {.kind = ShapeKind::Bar, .parts = 5, .shaded = 3, .box = {20, 40, 15, 6}},
    {.kind = ShapeKind::Bar, .parts = 9, .shaded = 9, .box = {40, 40, 27, 6}},
    {.kind = ShapeKind::Bar, .parts = 7, .shaded = 0, .box = {80, 40, 12, 5}},
    {.kind = ShapeKind::Bar, .parts = 9, .shaded = 4, .box = {100, 40, 11, 5}},
    {.kind = ShapeKind::Circle, .parts = 2, .shaded = 1, .box = {20, 60, 11, 11}},
    {.kind = ShapeKind::Circle, .parts = 3, .shaded = 3, .box = {40, 60, 11, 11}},
    {.kind = ShapeKind::Circle, .parts = 4, .shaded = 3, .box = {60, 60, 11, 11}},
    {.kind = ShapeKind::Circle, .parts = 6, .shaded = 5, .box = {80, 60, 11, 11}},
    {.kind = ShapeKind::Circle, .parts = 8, .shaded = 1, .box = {100, 60, 11, 11}},
    {.kind = ShapeKind::Circle, .parts = 8, .shaded = 7, .box = {120, 60, 5, 5}},
    {.kind = ShapeKind::Circle, .parts = 6, .shaded = 0, .box = {140, 60, 6, 6}},
    // A circle in a wide box stays round, centred.
    {.kind = ShapeKind::Circle, .parts = 4, .shaded = 2, .box = {20, 80, 30, 8}},
};

// The shapes are added to a real fraction template, so its own cells stand before them in the
// page's list of cells. The names shape1, shape2 and so on serve to tell the cases apart in
// failure messages.
report::Report shapesPage() {
    report::Report page = makeFrameTemplate(TemplateKind::Fraction);
    int n = 0;
    for (const Case& c : cases) {
        report::Cell cell;
        cell.name = "shape" + std::to_string(++n);
        cell.kind = report::CellKind::FractionShape;
        cell.box = c.box;
        cell.color = report::keyInk;
        cell.shape = {.kind = c.kind, .parts = c.parts, .shaded = c.shaded};
        page.add(cell);
    }
    return page;
}

} // namespace

TEST(FractionShape, ShadesTheFirstPartsAndLeavesTheRestWhite) {
    const report::Report page = shapesPage();
    for (const double dpi : {96.0, 200.0}) {
        const QImage image = report::renderPage(page, dpi);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // Counts back from the end, past the template's own cells: with 12 cases, case 0 is at
            // size − 12 and case 11 at size − 1. Adding any cell after the shapes would shift
            // every pair.
            const report::Cell& cell = page.cells[page.cells.size() - std::size(cases) + i];
            SCOPED_TRACE(cell.name + " at " + std::to_string(int(dpi)) + " dpi");
            const std::vector<PartLook> looks = partLooks(image, page, cell);
            // A wrong total ends the test here, before the parts are compared one by one.
            ASSERT_EQ(shadedCount(looks), cases[i].shaded);
            for (int p = 0; p < cases[i].parts; ++p) {
                EXPECT_EQ(looks[std::size_t(p)],
                          p < cases[i].shaded ? PartLook::Shaded : PartLook::Blank)
                    << p;
            }
        }
    }
}

TEST(FractionShape, DrawsItsOutlineInItsBoxInTheCellsColour) {
    const report::Report page = shapesPage();
    const QImage image = report::renderPage(page, 200);
    // Taken from the image's own resolution, so positions follow what was really rendered: 200
    // dots per inch give about 7.87 dots per millimetre.
    const double dotsPerMm = image.dotsPerMeterX() / 1000.0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const report::Cell& cell = page.cells[page.cells.size() - std::size(cases) + i];
        SCOPED_TRACE(cell.name);
        // Looks 2 mm beyond the box on every side, so that ink spilling out of it widens the
        // measured extent instead of being cut off unseen.
        const report::RectMm around{cell.box.left - 2, cell.box.top - 2, cell.box.width + 4,
                                    cell.box.height + 4};
        const auto ink = inkIn(image, page, around);
        ASSERT_TRUE(ink);
        // A circle takes the shorter side as its diameter: in the 30 × 8 box the ink should be 8
        // mm wide and centred at 20 + 15 = 35 mm.
        const double size = std::min(cell.box.width, cell.box.height);
        const double width = cases[i].kind == ShapeKind::Bar ? cell.box.width : size;
        // The outline reaches the box (or the circle's square) and keeps within a pen's width.
        EXPECT_NEAR(ink->width, width, 0.4);
        EXPECT_NEAR(ink->height, cases[i].kind == ShapeKind::Bar ? cell.box.height : size, 0.4);
        EXPECT_NEAR(ink->left + ink->width / 2, cell.box.left + cell.box.width / 2, 0.3);
        // The outline is drawn in the cell's colour: the middle of its left edge is the ink.
        const int x = int(std::lround((page.page.marginLeft + ink->left + 0.05) * dotsPerMm));
        // Halfway down the box is where a circle reaches furthest left, so the same point serves
        // for bars and circles.
        const int y = int(
            std::lround((page.page.marginTop + cell.box.top + cell.box.height / 2) * dotsPerMm));
        const QColor edge = image.pixelColor(x, y);
        // A low red value rules out white paper and the light tint of a shaded part; the lead of
        // blue over red rules out black and grey.
        EXPECT_LT(edge.red(), 120);
        EXPECT_GT(edge.blue(), edge.red() + 60);
    }
}
