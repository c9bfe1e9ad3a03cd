// SPDX-License-Identifier: GPL-3.0-or-later
// The page laid out without Qt: where a cell's text stands (alignment, margins, the right
// frame line's room), which edge gives way to a wide text, where it is cut, how a label too
// long for its room narrows, the frames, rules, ribbons and fraction shapes, and the SVG and
// JSON that carry it. Widths come from Liberation Sans at 13 pixels: a figure is 462/64 pixel
// wide, the line's ascent 753/64, its descent 176/64 and its gap 27/64.
#include "drawing/PageDrawing.h"
#include "drawing/FontMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using report::Align;
using report::Cell;
using report::CellKind;
using report::DrawnPath;
using report::DrawnRect;
using report::DrawnText;
using report::mmPerPixel;

constexpr double figure = 462.0 / 64;
constexpr double ascent = 753.0 / 64;
constexpr double descent = 176.0 / 64;
constexpr double lineSpacing = (753.0 + 176 + 27) / 64;

// The page's margins, which the band is drawn from.
constexpr double marginLeft = 10;
constexpr double marginTop = 5;

double paperX(double pixels) {
    return marginLeft + pixels * mmPerPixel;
}
double paperY(double pixels) {
    return marginTop + pixels * mmPerPixel;
}

// A box given in band pixels, as the renderer works.
report::RectMm pixelBox(double left, double top, double width, double height) {
    return {left * mmPerPixel, top * mmPerPixel, width * mmPerPixel, height * mmPerPixel};
}

Cell textCell(std::vector<std::string> lines, report::RectMm box, Align align = Align::Left) {
    Cell cell;
    cell.kind = CellKind::RichText;
    cell.box = box;
    cell.align = align;
    cell.lines = std::move(lines);
    return cell;
}

report::PageDrawing drawn(std::vector<Cell> cells) {
    report::Report page;
    page.page.marginLeft = marginLeft;
    page.page.marginTop = marginTop;
    page.cells = std::move(cells);
    return report::drawPage(page);
}

template <typename Item> std::vector<Item> itemsOf(const report::PageDrawing& drawing) {
    std::vector<Item> found;
    for (const report::DrawnItem& item : drawing.items) {
        if (const auto* one = std::get_if<Item>(&item)) {
            found.push_back(*one);
        }
    }
    return found;
}

void expectBox(const report::RectMm& box, double left, double top, double width, double height) {
    EXPECT_NEAR(box.left, paperX(left), 1e-9);
    EXPECT_NEAR(box.top, paperY(top), 1e-9);
    EXPECT_NEAR(box.width, width * mmPerPixel, 1e-9);
    EXPECT_NEAR(box.height, height * mmPerPixel, 1e-9);
}

TEST(PageDrawing, TheFacesTableGivesTheRenderersLine) {
    const report::LineMetrics line = report::lineMetrics(report::Face::Sans, 13);
    EXPECT_EQ(line.ascent, ascent);
    EXPECT_EQ(line.descent, descent);
    EXPECT_EQ(line.lineSpacing, lineSpacing);
    EXPECT_EQ(report::measureText(report::Face::Sans, 13, "12").width, 2 * figure);
    // Andika's own tighter line, exact in ems.
    const report::LineMetrics andika = report::lineMetrics(report::Face::Andika, 16);
    EXPECT_DOUBLE_EQ(andika.ascent, 2100.0 / 2048 * 16);
    EXPECT_DOUBLE_EQ(andika.lineSpacing, 2650.0 / 2048 * 16);
    // Andika draws f and i as one glyph, narrower than the two.
    EXPECT_LT(report::measureText(report::Face::Andika, 16, "fi").width,
              report::measureText(report::Face::Andika, 16, "f").width +
                  report::measureText(report::Face::Andika, 16, "i").width);
    // Spaces leave no ink; a letter the faces lack is as wide as a figure.
    EXPECT_FALSE(report::measureText(report::Face::Sans, 13, "   ").ink);
    EXPECT_EQ(report::measureText(report::Face::Sans, 13, "\u4E00").width, figure);
}

// The renderer leaves a clip off where the ink stays inside it: a centred line in a wide box.
TEST(PageDrawing, ALineWellInsideItsBoxIsNotCut) {
    const Cell cell = textCell({"12"}, pixelBox(100, 50, 60, 40), Align::Center);
    EXPECT_FALSE(itemsOf<DrawnText>(drawn({cell}))[0].clip);
}

TEST(PageDrawing, TextStandsAsItsAlignmentMarginAndFrameSay) {
    const struct {
        const char* name;
        Align align;
        int textMargin;
        bool rightFrame;
        double left; // band pixels
    } cases[] = {
        {"left", Align::Left, 0, false, 100},
        {"right", Align::Right, 0, false, 160 - 2 * figure},
        {"centred", Align::Center, 0, false, 100 + (60 - 2 * figure) / 2},
        {"left inside its margin", Align::Left, 3, false, 103},
        {"right inside its margin and off the frame line", Align::Right, 2, true,
         160 - 2 - 1 - 2 * figure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cell cell = textCell({"12", "345"}, pixelBox(100, 50, 60, 40), c.align);
        cell.textMargin = c.textMargin;
        cell.frame.right = c.rightFrame;
        const std::vector<DrawnText> texts = itemsOf<DrawnText>(drawn({cell}));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_DOUBLE_EQ(texts[0].left, paperX(c.left));
        EXPECT_DOUBLE_EQ(texts[0].baseline, paperY(50 + ascent));
        EXPECT_DOUBLE_EQ(texts[0].width, 2 * figure * mmPerPixel);
        EXPECT_DOUBLE_EQ(texts[1].baseline, paperY(50 + ascent + lineSpacing));
        EXPECT_DOUBLE_EQ(texts[0].size, 13 * mmPerPixel);
    }
}

// A start between Qt's 1/64 pixels is cut back to one, as the renderer's glyphs start.
TEST(PageDrawing, AStartIsCutToA64thOfAPixel) {
    const Cell cell = textCell({"1"}, pixelBox(100.01, 50, 20, 20));
    EXPECT_DOUBLE_EQ(itemsOf<DrawnText>(drawn({cell}))[0].left, paperX(100));
}

// The clip, and the bottom frame line under the text, reach as far as the text runs out.
TEST(PageDrawing, AWideTextGivesWayOnTheSideAwayFromItsAlignmentOrIsCut) {
    const double wide = 5 * figure; // "12345" in a box of 10 pixels
    const struct {
        const char* name;
        Align align;
        bool overflows;
        double left;
        double clipLeft, clipRight; // also the bottom frame line's ends
        bool cut;                   // whether the ink would come within a PDF pixel of the clip
    } cases[] = {
        // A text that runs out keeps its ink off the clip's edges: the 1 and the 5 stand
        // off them.
        {"right, running out to the left", Align::Right, true, 110 - wide, 110 - wide - 1, 110,
         false},
        {"left, running out to the right", Align::Left, true, 100, 100, 100 + wide + 1, false},
        {"right, kept in its box", Align::Right, false, 110 - wide, 100, 110, true},
        {"centred, never running out", Align::Center, true, 100 + (10 - wide) / 2, 100, 110, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cell cell = textCell({"12345"}, pixelBox(100, 50, 10, 20), c.align);
        cell.overflows = c.overflows;
        cell.frame.bottom = true;
        const report::PageDrawing drawing = drawn({cell});
        const std::vector<DrawnText> texts = itemsOf<DrawnText>(drawing);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_DOUBLE_EQ(texts[0].left, paperX(std::trunc(c.left * 64) / 64));
        ASSERT_EQ(texts[0].clip.has_value(), c.cut);
        if (c.cut) {
            expectBox(*texts[0].clip, c.clipLeft, 50, c.clipRight - c.clipLeft, 20);
        }
        const std::vector<DrawnRect> rects = itemsOf<DrawnRect>(drawing);
        ASSERT_EQ(rects.size(), 1u);
        expectBox(rects[0].box, c.clipLeft, 69, c.clipRight - c.clipLeft, 1);
    }
}

TEST(PageDrawing, TheClipReachesBelowTheBoxForTheLastLineInItsDescenders) {
    // A box a little lower than its line: the cedilla of ç reaches below it and stays whole,
    // down to the line's descent.
    const Cell low = textCell({"ç"}, pixelBox(100, 50, 20, 13));
    const std::vector<DrawnText> texts = itemsOf<DrawnText>(drawn({low}));
    ASSERT_TRUE(texts[0].clip);
    expectBox(*texts[0].clip, 100, 50, 20, ascent + descent);
    // A line whose baseline lies below the box is cut at the box.
    const Cell three = textCell({"1", "2", "3"}, pixelBox(100, 50, 20, 20));
    const std::vector<DrawnText> cut = itemsOf<DrawnText>(drawn({three}));
    ASSERT_EQ(cut.size(), 3u);
    ASSERT_TRUE(cut[2].clip);
    expectBox(*cut[2].clip, 100, 50, 20, 20);
}

TEST(PageDrawing, AGrowingCellTakesItsLinesAndItsFrameDown) {
    Cell cell = textCell({"1", "2", "3"}, pixelBox(100, 50, 20, 20));
    cell.growsDown = true;
    cell.frame.bottom = true;
    cell.frame.right = true;
    const report::PageDrawing drawing = drawn({cell});
    for (const DrawnText& text : itemsOf<DrawnText>(drawing)) {
        if (text.clip) {
            expectBox(*text.clip, 100, 50, 19, 3 * lineSpacing);
        }
    }
    const std::vector<DrawnRect> rects = itemsOf<DrawnRect>(drawing);
    ASSERT_EQ(rects.size(), 2u);
    expectBox(rects[0].box, 119, 50, 1, 3 * lineSpacing);
    expectBox(rects[1].box, 100, 50 + 3 * lineSpacing - 1, 20, 1);
}

TEST(PageDrawing, ALabelTooLongForItsRoomIsNarrowedFromItsLeftEdge) {
    Cell label;
    label.kind = CellKind::Label;
    label.autoSize = true;
    label.box = pixelBox(100, 50, 0, 20);
    label.setText("12345678");
    label.frame.bottom = true;
    const struct {
        double room; // pixels
        double narrowing;
        double width;
    } cases[] = {{0, 1, 8 * figure}, {100, 1, 8 * figure}, {40, 40 / (8 * figure), 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        label.room = c.room * mmPerPixel;
        const report::PageDrawing drawing = drawn({label});
        const std::vector<DrawnText> texts = itemsOf<DrawnText>(drawing);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_DOUBLE_EQ(texts[0].left, paperX(100));
        EXPECT_NEAR(texts[0].narrowing, c.narrowing, 1e-12);
        EXPECT_FALSE(texts[0].clip);
        expectBox(itemsOf<DrawnRect>(drawing).at(0).box, 100, 69, c.width, 1);
    }
}

TEST(PageDrawing, RulesColoursAndDisabledCells) {
    Cell rule;
    rule.kind = CellKind::HorizontalLine;
    rule.box = pixelBox(10, 20, 30, 10);
    rule.penWidth = 2;
    Cell down = rule;
    down.kind = CellKind::VerticalLine;
    down.color = report::keyInk;
    Cell off = textCell({"1"}, pixelBox(0, 0, 10, 10));
    off.enabled = false;
    const report::PageDrawing drawing = drawn({rule, down, off});
    const std::vector<DrawnRect> rects = itemsOf<DrawnRect>(drawing);
    ASSERT_EQ(rects.size(), 2u);
    expectBox(rects[0].box, 10, 24, 30, 2);
    expectBox(rects[1].box, 24, 20, 2, 10);
    EXPECT_EQ(rects[1].color, report::keyInk);
    EXPECT_TRUE(itemsOf<DrawnText>(drawing).empty());
}

TEST(PageDrawing, ARibbonIsCutOnlyWhereItsPictureLeavesItsCell) {
    Cell ribbon;
    ribbon.kind = CellKind::Ribbon;
    ribbon.pictureWidth = 700;
    ribbon.pictureHeight = 30;
    const struct {
        double height; // of the cell, pixels
        bool cut;
    } cases[] = {{30, false}, {25, false}, {12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        ribbon.box = pixelBox(0, 0, 720, c.height);
        const std::vector<DrawnPath> parts = itemsOf<DrawnPath>(drawn({ribbon}));
        ASSERT_EQ(parts.size(), 5u); // two ends of two parts, then the strip
        for (const DrawnPath& part : parts) {
            EXPECT_EQ(part.clip.has_value(), c.cut);
            EXPECT_EQ(part.join, report::LineJoin::Bevel);
            EXPECT_EQ(part.stroke, report::black);
        }
        EXPECT_EQ(parts[0].fill, (report::Color{170, 170, 170}));
        EXPECT_EQ(parts[4].fill, (report::Color{255, 255, 255}));
    }
}

TEST(PageDrawing, FractionShapesAreCutIntoTheirPartsWithTheShadedOnesTinted) {
    Cell shape;
    shape.kind = CellKind::FractionShape;
    shape.box = pixelBox(10, 20, 40, 10);
    shape.color = report::keyInk;
    const report::Color tint{(0 + 4 * 255) / 5, (90 + 4 * 255) / 5, (200 + 4 * 255) / 5};
    const struct {
        report::ShapeKind kind;
        int parts, shaded;
        std::size_t rects, paths;
    } cases[] = {
        {report::ShapeKind::Bar, 4, 1, 1, 1 + 3},    // the shaded part, outline, part lines
        {report::ShapeKind::Bar, 4, 0, 0, 1 + 3},    // nothing shaded
        {report::ShapeKind::Circle, 3, 2, 0, 3 + 2}, // the pie, circle, the lines of its parts
        {report::ShapeKind::Circle, 1, 1, 0, 2},     // one whole part: no lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.parts) + " " + std::to_string(c.shaded));
        shape.shape = {c.kind, c.parts, c.shaded};
        const report::PageDrawing drawing = drawn({shape});
        const std::vector<DrawnRect> rects = itemsOf<DrawnRect>(drawing);
        const std::vector<DrawnPath> paths = itemsOf<DrawnPath>(drawing);
        ASSERT_EQ(rects.size(), c.rects);
        ASSERT_EQ(paths.size(), c.paths);
        if (!rects.empty()) {
            expectBox(rects[0].box, 10, 20, 10, 10);
            EXPECT_EQ(rects[0].color, tint);
        }
        const bool pie = c.kind == report::ShapeKind::Circle && c.shaded > 0;
        EXPECT_EQ(paths[0].fill, pie ? std::optional(tint) : std::nullopt);
        EXPECT_EQ(paths.back().stroke, report::keyInk);
    }
}

// The shaded sectors of a circle sweep clockwise from twelve o'clock; more than half a turn
// takes the long arc.
TEST(PageDrawing, APieSweepsClockwiseFromTwelve) {
    Cell shape;
    shape.kind = CellKind::FractionShape;
    shape.box = pixelBox(0, 0, 96 / 25.4 * 20, 96 / 25.4 * 20); // 20 mm square
    shape.shape = {report::ShapeKind::Circle, 4, 3};
    const std::vector<DrawnPath> paths = itemsOf<DrawnPath>(drawn({shape}));
    EXPECT_EQ(paths[0].path, "M20 15 L20 5 A10 10 0 1 1 10 15 Z");
}

TEST(PageDrawing, SvgAndJsonCarryEveryItemWithItsTextEscaped) {
    report::PageDrawing drawing;
    drawing.width = 148;
    drawing.height = 210;
    drawing.items = {
        DrawnRect{{1, 2, 3.25, 0.2646}, report::black},
        DrawnPath{.path = "M1 2 L3 4 Z",
                  .fill = report::Color{170, 170, 170},
                  .stroke = report::black,
                  .strokeWidth = 0.2646,
                  .join = report::LineJoin::Bevel,
                  .clip = {}},
        DrawnText{.left = 10,
                  .baseline = 20.5,
                  .width = 12.3456,
                  .text = "a<b & \"c\"\t\x01",
                  .face = report::Face::AndikaBold,
                  .size = 3.44,
                  .narrowing = 0.75,
                  .color = report::keyInk,
                  .underline = true,
                  .clip = report::RectMm{9, 17, 20, 5}},
    };
    EXPECT_EQ(report::jsonOfDrawing(drawing),
              "{\"width\":148,\"height\":210,\"items\":["
              "{\"rect\":[1,2,3.25,0.265],\"color\":\"#000000\"},"
              "{\"path\":\"M1 2 L3 4 Z\",\"fill\":\"#aaaaaa\",\"stroke\":\"#000000\","
              "\"strokeWidth\":0.265,\"join\":\"bevel\",\"clip\":null},"
              "{\"text\":\"a<b & \\\"c\\\"\\t\\u0001\",\"left\":10,\"baseline\":20.5,"
              "\"width\":12.346,\"face\":\"Andika-Bold\",\"size\":3.44,\"narrowing\":0.75,"
              "\"color\":\"#005ac8\",\"underline\":true,\"clip\":[9,17,20,5]}]}");
    EXPECT_EQ(report::svgOfPage(drawing),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"148mm\" height=\"210mm\" "
              "viewBox=\"0 0 148 210\">\n"
              "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
              "<rect x=\"1\" y=\"2\" width=\"3.25\" height=\"0.265\" fill=\"#000000\"/>\n"
              "<path d=\"M1 2 L3 4 Z\" fill=\"#aaaaaa\" stroke=\"#000000\" "
              "stroke-width=\"0.265\" stroke-linejoin=\"bevel\"/>\n"
              "<clipPath id=\"c1\"><rect x=\"9\" y=\"17\" width=\"20\" height=\"5\"/>"
              "</clipPath>\n"
              "<g clip-path=\"url(#c1)\"><text x=\"10\" y=\"20.5\" font-family=\"Andika\" "
              "font-size=\"3.44\" font-weight=\"bold\" text-decoration=\"underline\" "
              "textLength=\"12.346\" lengthAdjust=\"spacing\" "
              "transform=\"translate(10 0) scale(0.75 1) translate(-10 0)\" fill=\"#005ac8\" "
              "xml:space=\"preserve\">a&lt;b &amp; &quot;c&quot;&#9;\xEF\xBF\xBD</text></g>\n"
              "</svg>\n");
}

// In a document of several pages, each page's clips are named apart.
TEST(PageDrawing, PagesInOneDocumentNameTheirClipsApart) {
    Cell cut = textCell({"12345"}, pixelBox(100, 50, 10, 20), Align::Right);
    const report::PageDrawing drawing = drawn({cut});
    const std::string first = report::svgPageInDocument(drawing, 0, 1);
    const std::string second = report::svgPageInDocument(drawing, 302, 2);
    EXPECT_NE(first.find("<svg x=\"0\" y=\"0\" width=\"210\" height=\"297\""), std::string::npos);
    EXPECT_NE(second.find("<svg x=\"0\" y=\"302\""), std::string::npos);
    EXPECT_NE(first.find("id=\"p1c1\""), std::string::npos);
    EXPECT_NE(second.find("id=\"p2c1\""), std::string::npos);
    EXPECT_NE(second.find("url(#p2c1)"), std::string::npos);
    EXPECT_EQ(report::svgDocumentStart(210, 599),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"599mm\" "
              "viewBox=\"0 0 210 599\">\n");
}

} // namespace
