// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing that the web page and the SVG output show is laid out without Qt, from the
// faces' table. On every window's sheets and keys it must stand where the renderer paints the
// same page: each line of text's ink, each filled rule and frame line and each ribbon part
// within a twentieth of a millimetre, in the same order and colour, clipped where the
// renderer clips. The renderer paints on a recording device at the PDF's resolution, whose
// engine turns the glyphs into their outlines, so that what is compared is what is painted.
#include "drawing/FontMetrics.h"
#include "drawing/PageDrawing.h"
#include "render/Renderer.h"
#include "support/EveryWindowPages.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <gtest/gtest.h>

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
    bool outlined; // drawn with a pen too (a ribbon's part)
};

struct Painted {
    std::vector<PaintedText> texts;
    std::vector<PaintedFill> rects; // filled without a pen: rules, frame lines, shaded bars
    std::vector<PaintedFill> paths; // filled and outlined: a ribbon's parts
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
    // The fraction shapes' circles and part lines, which come this way: compared elsewhere.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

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
        if (painter()->brush().style() == Qt::SolidPattern &&
            painter()->pen().style() != Qt::NoPen) {
            painted_.paths.push_back({mmOf(box), colorOf(painter()->brush().color()), true});
        }
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF box = painter()->combinedTransform().mapRect(rects[i]);
            const bool outlined = painter()->pen().style() != Qt::NoPen;
            if (painter()->brush().style() != Qt::SolidPattern) {
                continue;
            }
            (outlined ? painted_.paths : painted_.rects)
                .push_back({mmOf(box), colorOf(painter()->brush().color()), outlined});
        }
    }

private:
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

// A path of straight lines' box: the points after M and L.
report::RectMm polygonBox(const std::string& path) {
    std::istringstream in(path);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    std::string word;
    while (in >> word) {
        if (word == "Z") {
            continue;
        }
        const double x = std::stod(word.substr(1));
        double y = 0;
        in >> y;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return {left, top, right - left, bottom - top};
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
        // A clip the renderer leaves off only where the ink stays inside it.
        if (drawn[i].text->clip && expected.clip) {
            EXPECT_TRUE(near(*drawn[i].text->clip, *expected.clip))
                << shown(*drawn[i].text->clip) << " clipped at " << shown(*expected.clip);
        }
        EXPECT_EQ(drawn[i].text->clip.has_value(), expected.clip.has_value());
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

// The ribbons' parts, the paths of straight lines that the drawing bevels.
void expectSameRibbons(const report::PageDrawing& drawing, const Painted& painted) {
    std::vector<const report::DrawnPath*> parts;
    for (const report::DrawnPath* path : itemsOf<report::DrawnPath>(drawing)) {
        if (path->join == report::LineJoin::Bevel) {
            parts.push_back(path);
        }
    }
    std::vector<PaintedFill> ribbon;
    for (const PaintedFill& fill : painted.paths) {
        const report::Color c = fill.color;
        if (c == report::Color{170, 170, 170} || c == report::Color{110, 110, 110} ||
            c == report::Color{255, 255, 255}) {
            ribbon.push_back(fill);
        }
    }
    ASSERT_EQ(parts.size(), ribbon.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const report::RectMm box = polygonBox(parts[i]->path);
        EXPECT_TRUE(near(box, ribbon[i].box))
            << shown(box) << " painted at " << shown(ribbon[i].box);
        EXPECT_EQ(parts[i]->fill, ribbon[i].color);
    }
}

void expectSamePage(const report::Report& page) {
    const report::PageDrawing drawing = report::drawPage(page);
    const Painted expected = painted(page);
    ASSERT_FALSE(expected.texts.empty());
    expectSameTexts(drawing, expected);
    expectSameRects(drawing, expected);
    expectSameRibbons(drawing, expected);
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
