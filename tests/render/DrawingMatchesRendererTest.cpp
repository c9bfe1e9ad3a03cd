// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing that the web page and the SVG output show is laid out without Qt, from the
// faces' table. On every window's sheets and keys it must stand where the renderer paints the
// same page: each line of text's ink, each filled rule and frame line, each ribbon part and
// each fraction shape's outline within a twentieth of a millimetre, in the same order and
// colour, clipped where the renderer clips. The renderer paints on a recording device at the PDF's
// resolution, whose engine turns the glyphs into their outlines, so that what is compared is what
// is painted.
#include "drawing/FontMetrics.h"
#include "drawing/PageDrawing.h"
#include "render/Renderer.h"
#include "support/EveryWindowPages.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double dotsPerInch = 1200;
constexpr double tolerance = 0.05; // mm

double mm(double dots) {
    return dots * 25.4 / dotsPerInch;
}

report::RectMm mmOf(const QRectF& dots) {
    return {mm(dots.left()), mm(dots.top()), mm(dots.width()), mm(dots.height())};
}

report::Color colorOf(const QColor& color) {
    return {color.red(), color.green(), color.blue()};
}

struct PaintedText {
    report::RectMm ink;
    report::Color color;
    std::optional<report::RectMm> clip;
};

struct PaintedFill {
    report::RectMm box;
    report::Color color;
};

// A shape drawn with a pen: a ribbon's part, a fraction's bar, circle, slice or part line.
struct PaintedOutline {
    report::RectMm box; // of the outline itself, without the pen
    std::optional<report::Color> fill;
    report::Color stroke;
    double strokeWidth; // mm
    std::optional<report::RectMm> clip;
};

struct Painted {
    std::vector<PaintedText> texts;
    std::vector<PaintedFill> rects; // filled without a pen: rules, frame lines, shaded bars
    std::vector<PaintedOutline> outlines;
};

// Keeps what the renderer paints, in device dots: the outlines of the glyphs of each text
// item (QPaintEngine's own drawTextItem turns them into a path), the rectangles and the paths.
class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(Painted& painted) : QPaintEngine(AllFeatures), painted_(painted) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The fraction shapes' part lines come this way.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) {
            polygon << points[i];
        }
        outline(polygon.boundingRect());
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        QPainter& painter = *this->painter();
        text_ = PaintedText{.ink = {}, .color = colorOf(painter.pen().color()), .clip = {}};
        if (painter.hasClipping()) {
            text_->clip = mmOf(painter.combinedTransform().mapRect(painter.clipBoundingRect()));
        }
        inked_ = false;
        QPaintEngine::drawTextItem(origin, item);
        if (inked_) {
            painted_.texts.push_back(*text_);
        }
        text_.reset();
    }

    void drawPath(const QPainterPath& path) override {
        const QRectF box = painter()->combinedTransform().mapRect(path.boundingRect());
        if (text_) {
            const report::RectMm ink = mmOf(box);
            if (!inked_) {
                text_->ink = ink;
            } else {
                const double left = std::min(text_->ink.left, ink.left);
                const double top = std::min(text_->ink.top, ink.top);
                text_->ink = {left, top, std::max(text_->ink.right(), ink.right()) - left,
                              std::max(text_->ink.bottom(), ink.bottom()) - top};
            }
            inked_ = true;
            return;
        }
        outline(path.boundingRect());
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            if (painter()->pen().style() != Qt::NoPen) {
                outline(rects[i]);
            } else if (painter()->brush().style() == Qt::SolidPattern) {
                painted_.rects.push_back({mmOf(painter()->combinedTransform().mapRect(rects[i])),
                                          colorOf(painter()->brush().color())});
            }
        }
    }

private:
    void outline(const QRectF& box) {
        const QPainter& painter = *this->painter();
        if (painter.pen().style() == Qt::NoPen) {
            return;
        }
        const bool filled = painter.brush().style() == Qt::SolidPattern;
        const double penDots = painter.pen().widthF() * std::abs(painter.combinedTransform().m11());
        std::optional<report::RectMm> clip;
        if (painter.hasClipping()) {
            clip = mmOf(painter.combinedTransform().mapRect(painter.clipBoundingRect()));
        }
        painted_.outlines.push_back(
            {mmOf(painter.combinedTransform().mapRect(box)),
             filled ? std::optional(colorOf(painter.brush().color())) : std::nullopt,
             colorOf(painter.pen().color()), mm(penDots), clip});
    }

    Painted& painted_;
    std::optional<PaintedText> text_;
    bool inked_ = false;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(const report::Report& page, Painted& painted)
        : engine_(painted), widthMm_(page.page.paperWidth), heightMm_(page.page.paperHeight) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return int(std::lround(widthMm_ / 25.4 * dotsPerInch));
        case PdmHeight:
            return int(std::lround(heightMm_ / 25.4 * dotsPerInch));
        case PdmWidthMM:
            return int(std::lround(widthMm_));
        case PdmHeightMM:
            return int(std::lround(heightMm_));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(dotsPerInch);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    mutable RecordingEngine engine_;
    double widthMm_;
    double heightMm_;
};

Painted painted(const report::Report& page) {
    Painted result;
    RecordingDevice device(page, result);
    QPainter painter(&device);
    report::paintReport(painter, page);
    painter.end();
    return result;
}

// The drawing's text, as the ink that its letters would leave.
struct DrawnInk {
    const report::DrawnText* text;
    report::RectMm ink;
};

std::vector<DrawnInk> drawnInk(const report::PageDrawing& drawing) {
    std::vector<DrawnInk> found;
    for (const report::DrawnItem& item : drawing.items) {
        const auto* text = std::get_if<report::DrawnText>(&item);
        if (text == nullptr) {
            continue;
        }
        const int pixelSize = int(std::lround(text->size / report::mmPerPixel));
        const report::MeasuredText measured =
            report::measureText(text->face, pixelSize, text->text);
        if (!measured.ink) {
            continue;
        }
        const double across = report::mmPerPixel * text->narrowing;
        const double left = text->left + measured.ink->left * across;
        const double top = text->baseline + measured.ink->top * report::mmPerPixel;
        found.push_back({text,
                         {left, top, (measured.ink->right - measured.ink->left) * across,
                          (measured.ink->bottom - measured.ink->top) * report::mmPerPixel}});
    }
    return found;
}

bool near(const report::RectMm& a, const report::RectMm& b) {
    return std::abs(a.left - b.left) <= tolerance && std::abs(a.top - b.top) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

std::string shown(const report::RectMm& box) {
    std::ostringstream text;
    text << "[" << box.left << ", " << box.top << " – " << box.right() << ", " << box.bottom()
         << "]";
    return text.str();
}

template <typename Item> std::vector<const Item*> itemsOf(const report::PageDrawing& drawing) {
    std::vector<const Item*> found;
    for (const report::DrawnItem& item : drawing.items) {
        if (const auto* one = std::get_if<Item>(&item)) {
            found.push_back(one);
        }
    }
    return found;
}

// The box of a drawn path's outline, without its stroke: its points, a line's ends taken back
// to where the renderer's square-capped line ends, a whole circle's extremes; nothing for a
// slice, whose arc the box of its points does not hold.
std::optional<report::RectMm> outlineBox(const report::DrawnPath& path) {
    std::istringstream in(path.path);
    std::vector<QPointF> points;
    int arcs = 0;
    double radius = 0;
    for (std::string word; in >> word;) {
        const char command = word[0];
        if (command == 'Z') {
            continue;
        }
        if (command == 'A') {
            double rest[6];
            for (double& value : rest) {
                in >> value;
            }
            radius = std::stod(word.substr(1));
            points.emplace_back(rest[4], rest[5]);
            ++arcs;
            continue;
        }
        double y = 0;
        in >> y;
        points.emplace_back(std::stod(word.substr(1)), y);
    }
    if (arcs == 1) {
        return std::nullopt;
    }
    if (points.size() == 2 && arcs == 0) {
        const QPointF along = points[1] - points[0];
        const double length = std::hypot(along.x(), along.y());
        const QPointF cap = along / length * (path.strokeWidth / 2);
        points = {points[0] + cap, points[1] - cap};
    }
    QRectF box = QPolygonF(QList<QPointF>(points.begin(), points.end())).boundingRect();
    if (arcs == 2) {
        box.adjust(0, -radius, 0, radius);
    }
    return report::RectMm{box.left(), box.top(), box.width(), box.height()};
}

void expectSameTexts(const report::PageDrawing& drawing, const Painted& painted) {
    const std::vector<DrawnInk> drawn = drawnInk(drawing);
    ASSERT_EQ(drawn.size(), painted.texts.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const PaintedText& expected = painted.texts[i];
        SCOPED_TRACE("\"" + drawn[i].text->text + "\"");
        EXPECT_TRUE(near(drawn[i].ink, expected.ink))
            << shown(drawn[i].ink) << " painted at " << shown(expected.ink);
        EXPECT_EQ(drawn[i].text->color, expected.color);
        // Both leave a clip off only where the ink stays inside it (the renderer also keeps
        // it on the lines that it does not draw from cached glyphs, which cuts nothing).
        if (drawn[i].text->clip) {
            ASSERT_TRUE(expected.clip) << "cut where the renderer does not cut";
            EXPECT_TRUE(near(*drawn[i].text->clip, *expected.clip))
                << shown(*drawn[i].text->clip) << " clipped at " << shown(*expected.clip);
        } else if (expected.clip) {
            const report::RectMm& clip = *expected.clip;
            const report::RectMm& ink = expected.ink;
            EXPECT_TRUE(ink.left >= clip.left && ink.right() <= clip.right() &&
                        ink.top >= clip.top && ink.bottom() <= clip.bottom())
                << "not cut, but its ink " << shown(ink) << " leaves " << shown(clip);
        }
    }
}

void expectSameRects(const report::PageDrawing& drawing, const Painted& painted) {
    const std::vector<const report::DrawnRect*> rects = itemsOf<report::DrawnRect>(drawing);
    ASSERT_EQ(rects.size(), painted.rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(near(rects[i]->box, painted.rects[i].box))
            << shown(rects[i]->box) << " painted at " << shown(painted.rects[i].box);
        EXPECT_EQ(rects[i]->color, painted.rects[i].color);
    }
}

// The renderer's underlines, each a line under an underlined text, set aside: the drawing
// leaves them to the text's own decoration. Each underlined text has one, under its width
// (Qt starts it up to a pixel before the first letter), a little below its baseline.
std::vector<PaintedOutline> withoutUnderlines(const report::PageDrawing& drawing,
                                              const std::vector<PaintedOutline>& outlines) {
    std::vector<const report::DrawnText*> underlined;
    for (const report::DrawnText* text : itemsOf<report::DrawnText>(drawing)) {
        if (text->underline && !text->text.empty()) {
            underlined.push_back(text);
        }
    }
    std::vector<PaintedOutline> others;
    std::size_t found = 0;
    for (const PaintedOutline& outline : outlines) {
        const auto under = [&](const report::DrawnText* text) {
            const double below = outline.box.top - text->baseline;
            return outline.box.height < 1e-9 && !outline.fill && below > 0 &&
                   below < text->size / 4 && std::abs(outline.box.left - text->left) < 0.3 &&
                   std::abs(outline.box.right() - (text->left + text->width)) < 0.3;
        };
        if (std::any_of(underlined.begin(), underlined.end(), under)) {
            ++found;
        } else {
            others.push_back(outline);
        }
    }
    EXPECT_EQ(found, underlined.size());
    return others;
}

// The ribbons' parts and the fraction shapes, in their order: the same outlines, fills, pens.
// A slice is drawn filled only (the circle and its part lines are its outline).
void expectSameOutlines(const report::PageDrawing& drawing, const Painted& painted) {
    const std::vector<const report::DrawnPath*> paths = itemsOf<report::DrawnPath>(drawing);
    const std::vector<PaintedOutline> outlines = withoutUnderlines(drawing, painted.outlines);
    ASSERT_EQ(paths.size(), outlines.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const report::DrawnPath& path = *paths[i];
        const PaintedOutline& expected = outlines[i];
        SCOPED_TRACE(path.path);
        EXPECT_EQ(path.fill, expected.fill);
        if (path.stroke) {
            EXPECT_EQ(*path.stroke, expected.stroke);
            EXPECT_NEAR(path.strokeWidth, expected.strokeWidth, 1e-6);
        }
        if (const std::optional<report::RectMm> box = outlineBox(path)) {
            EXPECT_TRUE(near(*box, expected.box))
                << shown(*box) << " painted at " << shown(expected.box);
        }
        // The renderer cuts every ribbon to its cell; the drawing only one that leaves it.
        if (path.clip) {
            ASSERT_TRUE(expected.clip);
            EXPECT_TRUE(near(*path.clip, *expected.clip))
                << shown(*path.clip) << " clipped at " << shown(*expected.clip);
        }
    }
}

void expectSamePage(const report::Report& page) {
    const report::PageDrawing drawing = report::drawPage(page);
    const Painted expected = painted(page);
    ASSERT_FALSE(expected.texts.empty());
    expectSameTexts(drawing, expected);
    expectSameRects(drawing, expected);
    expectSameOutlines(drawing, expected);
}

} // namespace

TEST(DrawingMatchesRenderer, EveryPageOfEveryWindowStandsWhereTheRendererPaintsIt) {
    std::vector<std::vector<std::string>> sheets = everyWindowSheets();
    // A teacher's name too long for its room, which the label draws narrower.
    sheets.push_back({"kesirler", "--islem", "Çarpma", "--tam-basit", "Basit Kesir", "--ogretmen",
                      "Prof. Dr. Şefika Gülşen Işıkoğlu-Çiftçioğlu (4-B sınıfı)"});
    for (const std::vector<std::string>& args : sheets) {
        SCOPED_TRACE(joinedArguments(args));
        const std::vector<report::Report> pages = pagesWithKeys(args);
        ASSERT_FALSE(pages.empty());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            expectSamePage(pages[i]);
        }
    }
}
