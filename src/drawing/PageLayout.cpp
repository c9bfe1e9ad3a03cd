// SPDX-License-Identifier: GPL-3.0-or-later
// The page laid out as the renderer lays it out (render/Renderer.cpp), without Qt.
#include "drawing/PageDrawing.h"

#include "drawing/DrawingText.h"
#include "drawing/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace report {

namespace {

// The layout works in report pixels (1/96 inch) from the band's top-left corner, as the
// renderer does; the items are put on the paper in millimetres at the end.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

Box pixelsOf(const RectMm& box) {
    return {box.left / mmPerPixel, box.top / mmPerPixel, box.width / mmPerPixel,
            box.height / mmPerPixel};
}

Box between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

// A pixel of the PDF writer (1200 per inch), in report pixels: the renderer leaves a clip off
// only where every line's ink stays that far inside it.
constexpr double pdfPixel = 96.0 / 1200.0;

class Layout {
public:
    Layout(PageDrawing& drawing, const PageSetup& page) : drawing_(drawing), page_(page) {}

    void cell(const Cell& cell) {
        switch (cell.kind) {
        case CellKind::RichText:
            richText(cell);
            break;
        case CellKind::Label:
            label(cell);
            break;
        case CellKind::HorizontalLine:
        case CellKind::VerticalLine:
            line(cell);
            break;
        case CellKind::Ribbon:
            ribbon(cell);
            break;
        case CellKind::FractionShape:
            fractionShape(cell);
            break;
        }
    }

private:
    RectMm paper(const Box& box) const {
        return {page_.marginLeft + box.left * mmPerPixel, page_.marginTop + box.top * mmPerPixel,
                box.width * mmPerPixel, box.height * mmPerPixel};
    }
    double paperX(double x) const { return page_.marginLeft + x * mmPerPixel; }
    double paperY(double y) const { return page_.marginTop + y * mmPerPixel; }

    void fill(const Box& box, const Color& color) {
        drawing_.items.push_back(DrawnRect{paper(box), color});
    }

    // Where the line starts: the aligned left end, cut to Qt's 1/64 pixel as the renderer's
    // glyphs start.
    static double lineLeft(Align align, const Box& box, double width) {
        double left = box.left;
        if (align == Align::Right) {
            left = box.right() - width;
        } else if (align == Align::Center) {
            left = box.left + (box.width - width) / 2;
        }
        return std::trunc(left * 64) / 64;
    }

    // Whether the ink of every line (the bounds of its glyphs' outlines) stays inside the clip,
    // as far as the faces' table tells. An underlined text, which the renderer draws as text
    // and not from its glyphs, is always cut.
    static bool inkInside(const Cell& cell, const Box& box, const Box& clip) {
        if (cell.font.underline) {
            return false;
        }
        const Face face = faceOf(cell.font);
        const LineMetrics line = lineMetrics(face, cell.font.pixelSize);
        double baseline = box.top + line.ascent;
        for (const std::string& text : cell.lines) {
            const MeasuredText measured = measureText(face, cell.font.pixelSize, text);
            if (const std::optional<InkBox>& ink = measured.ink) {
                const double left = lineLeft(cell.align, box, measured.width);
                if (left + ink->left < clip.left + pdfPixel ||
                    left + ink->right > clip.right() - pdfPixel ||
                    baseline + ink->top < clip.top + pdfPixel ||
                    baseline + ink->bottom > clip.bottom() - pdfPixel) {
                    return false;
                }
            }
            baseline += line.lineSpacing;
        }
        return true;
    }

    void lines(const Cell& cell, const Box& box, double narrowing, const std::optional<Box>& clip) {
        const Face face = faceOf(cell.font);
        const LineMetrics line = lineMetrics(face, cell.font.pixelSize);
        double baseline = box.top + line.ascent;
        for (const std::string& text : cell.lines) {
            const double width = measureText(face, cell.font.pixelSize, text).width;
            // Narrowed from the box's left edge, which stays where the template puts it.
            const double left =
                box.left + (lineLeft(cell.align, box, width) - box.left) * narrowing;
            drawing_.items.push_back(
                DrawnText{.left = paperX(left),
                          .baseline = paperY(baseline),
                          .width = width * mmPerPixel,
                          .text = text,
                          .face = face,
                          .size = cell.font.pixelSize * mmPerPixel,
                          .narrowing = narrowing,
                          .color = cell.color,
                          .underline = cell.font.underline,
                          .clip = clip ? std::optional(paper(*clip)) : std::nullopt});
            baseline += line.lineSpacing;
        }
    }

    // Frame lines lie inside the box along its right and bottom edges; the bottom line also
    // runs under text that overflows the box.
    void frame(const Cell& cell, const Box& box, const Box& text) {
        const double pen = cell.penWidth;
        if (cell.frame.right) {
            fill({box.right() - pen, box.top, pen, box.height}, cell.color);
        }
        if (cell.frame.bottom) {
            const double left = std::min(box.left, text.left);
            const double right = std::max(box.right(), text.right());
            fill({left, box.bottom() - pen, right - left, pen}, cell.color);
        }
    }

    static double widest(const Cell& cell) {
        double widest = 0;
        for (const std::string& text : cell.lines) {
            widest =
                std::max(widest, measureText(faceOf(cell.font), cell.font.pixelSize, text).width);
        }
        return widest;
    }

    void richText(const Cell& cell) {
        const LineMetrics line = lineMetrics(faceOf(cell.font), cell.font.pixelSize);
        Box frameBox = pixelsOf(cell.box);
        if (cell.growsDown) {
            frameBox.height =
                std::max(frameBox.height, line.lineSpacing * double(cell.lines.size()));
        }
        // Inside the margins and off the right frame line.
        const double rightLine = cell.frame.right ? cell.penWidth : 0;
        const Box box{frameBox.left + cell.textMargin, frameBox.top,
                      frameBox.width - 2 * cell.textMargin - rightLine, frameBox.height};
        // The last line whose baseline lies in the box keeps its descenders below it.
        double inkBottom = box.bottom();
        double baseline = box.top + line.ascent;
        for (std::size_t i = 0; i < cell.lines.size() && baseline <= box.bottom(); ++i) {
            inkBottom = std::max(inkBottom, baseline + line.descent);
            baseline += line.lineSpacing;
        }
        Box clip = between(box.left, box.top, box.right(), inkBottom);
        if (cell.overflows && cell.align != Align::Center) {
            // Only the edge away from the alignment gives way.
            const double wide = widest(cell);
            if (cell.align == Align::Right) {
                clip = between(std::min(box.left, box.right() - wide - 1), clip.top, clip.right(),
                               clip.bottom());
            } else {
                clip = between(clip.left, clip.top, std::max(box.right(), box.left + wide + 1),
                               clip.bottom());
            }
        }
        lines(cell, box, 1, inkInside(cell, box, clip) ? std::nullopt : std::optional(clip));
        frame(cell, frameBox,
              between(clip.left - cell.textMargin, clip.top, clip.right() + cell.textMargin,
                      clip.bottom()));
    }

    void label(const Cell& cell) {
        Box box = pixelsOf(cell.box);
        double narrowing = 1;
        if (cell.autoSize) {
            double wide = widest(cell);
            const double room = cell.room / mmPerPixel;
            if (room > 0 && wide > room) {
                narrowing = room / wide;
                wide = room;
            }
            box.width = wide;
        }
        lines(cell, box, narrowing, std::nullopt);
        frame(cell, box, box);
    }

    // A line of the cell's pen width through the middle of its box.
    void line(const Cell& cell) {
        const Box box = pixelsOf(cell.box);
        const double pen = cell.penWidth;
        if (cell.kind == CellKind::HorizontalLine) {
            fill({box.left, box.top + box.height / 2 - pen / 2, box.width, pen}, cell.color);
        } else {
            fill({box.left + box.width / 2 - pen / 2, box.top, pen, box.height}, cell.color);
        }
    }

    std::string point(double x, double y) const {
        return drawingNumber(paperX(x)) + " " + drawingNumber(paperY(y));
    }

    std::string polygon(std::initializer_list<std::pair<double, double>> corners) const {
        std::string path;
        for (const auto& [x, y] : corners) {
            path += (path.empty() ? "M" : " L") + point(x, y);
        }
        return path + " Z";
    }

    void path(std::string outline, std::optional<Color> fill, std::optional<Color> stroke,
              double strokeWidth, LineJoin join, std::optional<Box> clip) {
        drawing_.items.push_back(
            DrawnPath{.path = std::move(outline),
                      .fill = fill,
                      .stroke = stroke,
                      .strokeWidth = strokeWidth * mmPerPixel,
                      .join = join,
                      .clip = clip ? std::optional(paper(*clip)) : std::nullopt});
    }

    // The banner: a white strip outlined in black between its two ends folded back behind it,
    // at the picture's size, centred in the cell and cut to it where it reaches outside.
    void ribbon(const Cell& cell) {
        const Box box = pixelsOf(cell.box);
        const double w = cell.pictureWidth;
        const double h = cell.pictureHeight;
        if (w <= 0 || h <= 0) {
            return;
        }
        const double x0 = box.left + box.width / 2 - w / 2;
        const double y0 = box.top + box.height / 2 - h / 2;
        const double end = ribbonEndLength(w, h);
        const double stripTop = h * ribbonStripTop;
        const double stripBottom = h * ribbonStripBottom;
        const double endTop = h * ribbonEndTop;
        const double endBottom = h * ribbonEndBottom;
        // The pen's half width out from the outlines, and its bevelled corners within it.
        const double pen = 1;
        const std::optional<Box> clip = x0 - pen / 2 < box.left || x0 + w + pen / 2 > box.right() ||
                                                y0 + stripTop - pen / 2 < box.top ||
                                                y0 + endBottom + pen / 2 > box.bottom()
                                            ? std::optional(box)
                                            : std::nullopt;
        for (const bool left : {true, false}) {
            const double outer = x0 + (left ? 0 : w);
            const double inner = x0 + (left ? end : w - end);
            const double notch = x0 + (left ? end * 0.35 : w - end * 0.35);
            const double fold = x0 + (left ? end * ribbonStripInset : w - end * ribbonStripInset);
            path(polygon({{outer, y0 + endTop},
                          {inner, y0 + endTop},
                          {inner, y0 + endBottom},
                          {outer, y0 + endBottom},
                          {notch, y0 + (endTop + endBottom) / 2}}),
                 Color{170, 170, 170}, black, pen, LineJoin::Bevel, clip);
            path(polygon(
                     {{fold, y0 + stripBottom}, {fold, y0 + endBottom}, {inner, y0 + endBottom}}),
                 Color{110, 110, 110}, black, pen, LineJoin::Bevel, clip);
        }
        const double stripLeft = x0 + end * ribbonStripInset;
        const double stripRight = x0 + w - end * ribbonStripInset;
        path(polygon({{stripLeft, y0 + stripTop},
                      {stripRight, y0 + stripTop},
                      {stripRight, y0 + stripBottom},
                      {stripLeft, y0 + stripBottom}}),
             Color{255, 255, 255}, black, pen, LineJoin::Bevel, clip);
    }

    // A straight line with square ends: its butt stroke lengthened by half the pen each way.
    std::string squareEndedLine(double x1, double y1, double x2, double y2, double pen) const {
        const double length = std::hypot(x2 - x1, y2 - y1);
        const double dx = length > 0 ? (x2 - x1) / length * pen / 2 : 0;
        const double dy = length > 0 ? (y2 - y1) / length * pen / 2 : 0;
        return "M" + point(x1 - dx, y1 - dy) + " L" + point(x2 + dx, y2 + dy);
    }

    // A bar fills its box, parts side by side; a circle is the largest that the box holds,
    // parts as sectors clockwise from twelve o'clock; the shaded parts in the light tint.
    void fractionShape(const Cell& cell) {
        const Box box = pixelsOf(cell.box);
        const int parts = std::max(1, cell.shape.parts);
        const int shaded = std::clamp(cell.shape.shaded, 0, parts);
        const double pen = cell.penWidth;
        const Color tint = lightTint(cell.color);
        if (cell.shape.kind == ShapeKind::Bar) {
            const double partWidth = box.width / parts;
            if (shaded > 0) {
                fill({box.left, box.top, partWidth * shaded, box.height}, tint);
            }
            path(polygon({{box.left, box.top},
                          {box.right(), box.top},
                          {box.right(), box.bottom()},
                          {box.left, box.bottom()}}),
                 std::nullopt, cell.color, pen, LineJoin::Miter, std::nullopt);
            for (int i = 1; i < parts; ++i) {
                const double x = box.left + partWidth * i;
                path(squareEndedLine(x, box.top, x, box.bottom(), pen), std::nullopt, cell.color,
                     pen, LineJoin::Miter, std::nullopt);
            }
            return;
        }
        const double radius = std::min(box.width, box.height) / 2;
        const double cx = box.left + box.width / 2;
        const double cy = box.top + box.height / 2;
        const std::string r = drawingNumber(radius * mmPerPixel);
        const auto at = [&](double angle) {
            return point(cx + std::cos(angle) * radius, cy - std::sin(angle) * radius);
        };
        const std::string circle = "M" + at(std::numbers::pi) + " A" + r + " " + r + " 0 1 0 " +
                                   at(0) + " A" + r + " " + r + " 0 1 0 " + at(std::numbers::pi) +
                                   " Z";
        if (shaded == parts) {
            path(circle, tint, std::nullopt, 0, LineJoin::Miter, std::nullopt);
        } else if (shaded > 0) {
            // The renderer's angle, whole sixteenths of a degree.
            const double turn = double(std::lround(360.0 * 16 * shaded / parts)) / 16;
            const double endAngle = (90 - turn) * std::numbers::pi / 180;
            path("M" + point(cx, cy) + " L" + at(std::numbers::pi / 2) + " A" + r + " " + r +
                     " 0 " + (turn > 180 ? "1" : "0") + " 1 " + at(endAngle) + " Z",
                 tint, std::nullopt, 0, LineJoin::Miter, std::nullopt);
        }
        path(circle, std::nullopt, cell.color, pen, LineJoin::Miter, std::nullopt);
        for (int i = 0; parts > 1 && i < parts; ++i) {
            const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * i / parts;
            path(squareEndedLine(cx, cy, cx + std::cos(angle) * radius,
                                 cy - std::sin(angle) * radius, pen),
                 std::nullopt, cell.color, pen, LineJoin::Miter, std::nullopt);
        }
    }

    // The cell's colour mixed with four parts of white, as the renderer shades a part.
    static Color lightTint(const Color& color) {
        const auto tint = [](int channel) { return (channel + 4 * 255) / 5; };
        return {tint(color.red), tint(color.green), tint(color.blue)};
    }

    PageDrawing& drawing_;
    const PageSetup& page_;
};

} // namespace

const char* faceName(Face face) {
    switch (face) {
    case Face::Sans:
        return "LiberationSans";
    case Face::SansBold:
        return "LiberationSans-Bold";
    case Face::Andika:
        return "Andika";
    case Face::AndikaBold:
        return "Andika-Bold";
    }
    return "LiberationSans";
}

Face faceOf(const Font& font) {
    if (font.family == "Comic Sans MS") {
        return font.bold ? Face::AndikaBold : Face::Andika;
    }
    return font.bold ? Face::SansBold : Face::Sans;
}

PageDrawing drawPage(const Report& page) {
    PageDrawing drawing;
    drawing.width = page.page.paperWidth;
    drawing.height = page.page.paperHeight;
    Layout layout(drawing, page.page);
    for (const Cell& cell : page.cells) {
        if (cell.enabled) {
            layout.cell(cell);
        }
    }
    return drawing;
}

} // namespace report
