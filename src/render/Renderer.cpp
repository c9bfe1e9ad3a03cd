// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Renderer.h"

#include "render/PageRules.h"
#include "render/ReportFonts.h"

#include <QGlyphRun>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace report {

namespace {

// The drawing works in report pixels (1/96 inch); boxes are held in millimetres.
QRectF toPixels(const RectMm& box) {
    return {box.left / mmPerPixel, box.top / mmPerPixel, box.width / mmPerPixel,
            box.height / mmPerPixel};
}

double deviceDotsPerInch(const QPaintDevice& device) {
    // An image keeps its resolution in dots per metre; reading it back as a whole number of
    // dots per inch would shift everything a little on a non-integer resolution.
    if (device.devType() == QInternal::Image) {
        return static_cast<const QImage&>(device).dotsPerMeterX() * 0.0254;
    }
    return device.logicalDpiX();
}

double alignedLeft(Align align, const QRectF& box, double textWidth) {
    switch (align) {
    case Align::Left:
        return box.left();
    case Align::Right:
        return box.right() - textWidth;
    case Align::Center:
        return box.left() + (box.width() - textWidth) / 2;
    }
    return box.left();
}

QColor qtColor(const Color& color) {
    return {color.red, color.green, color.blue};
}

// A line of text shaped once: its glyphs, placed from the left end of its baseline, its
// advance (which aligns it) and its ink (the bounds of the glyphs' outlines, not the font's
// whole-pixel glyph boxes, which reach past a figure's edge and would ask for a clip that
// cuts nothing), from the same point.
struct ShapedLine {
    QList<QGlyphRun> glyphs;
    double width = 0;
    QRectF ink;
};

struct ShapedKey {
    const ResolvedFont* font;
    std::string text;
    bool operator==(const ShapedKey&) const = default;
};

struct ShapedKeyHash {
    std::size_t operator()(const ShapedKey& key) const {
        return std::hash<std::string>()(key.text) ^ std::hash<const void*>()(key.font);
    }
};

// The shaped lines kept: a page's worth many times over; the cache starts again when full.
constexpr std::size_t shapedLinesKept = 4096;

struct GlyphKey {
    QRawFont face;
    quint32 glyph;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        return qHash(key.face) ^ (std::size_t(key.glyph) * 0x9e3779b97f4a7c15U);
    }
};

// The bounds of a glyph's outline, from its origin: once for each glyph of each face and size,
// for the outline takes long to read. As the shaped lines, only for the GUI thread, never freed.
QRectF glyphInk(const QRawFont& face, quint32 glyph) {
    static auto& known = *new std::unordered_map<GlyphKey, QRectF, GlyphKeyHash>;
    GlyphKey key{face, glyph};
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    if (known.size() >= shapedLinesKept) {
        known.clear();
    }
    return known.emplace(std::move(key), face.pathForGlyph(glyph).boundingRect()).first->second;
}

ShapedLine shapeWhole(const ResolvedFont& font, const QString& text) {
    QTextLayout layout(text, font.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    ShapedLine shaped;
    shaped.width = line.horizontalAdvance();
    const QPointF baseline(0, line.ascent());
    bool first = true;
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        const QList<quint32> indexes = run.glyphIndexes();
        const QRawFont raw = run.rawFont();
        for (qsizetype i = 0; i < positions.size(); ++i) {
            positions[i] -= baseline;
            const QRectF box = glyphInk(raw, indexes[i]).translated(positions[i]);
            shaped.ink = first ? box : shaped.ink.united(box);
            first = false;
        }
        run.setPositions(positions);
        shaped.glyphs.push_back(run);
    }
    return shaped;
}

constexpr std::string_view figures = "0123456789-";

// A line's words, each with the spaces after it (and the spaces a line starts with, alone).
// With `figuresApart`, a word of figures alone (a number, a difference) is taken figure by
// figure, the last with the word's spaces.
std::vector<std::string_view> pieces(std::string_view line, bool figuresApart) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find_first_not_of(' ', line.find(' ', start + 1));
        if (line[start] == ' ') {
            end = line.find_first_not_of(' ', start);
        }
        end = std::min(end, line.size());
        const std::string_view word = line.substr(start, end - start);
        const std::size_t letters = std::min(word.find(' '), word.size());
        if (figuresApart && letters > 0 && word.find_first_not_of(figures) >= letters) {
            for (std::size_t i = 0; i + 1 < letters; ++i) {
                found.push_back(word.substr(i, 1));
            }
            found.push_back(word.substr(letters - 1));
        } else {
            found.push_back(word);
        }
        start = end;
    }
    return found;
}

// The shaped words, kept as the shaped lines are (see below).
const ShapedLine& shapedPiece(const ResolvedFont& font, std::string_view piece) {
    static auto& cache = *new std::unordered_map<ShapedKey, ShapedLine, ShapedKeyHash>;
    ShapedKey key{&font, std::string(piece)};
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    if (cache.size() >= shapedLinesKept) {
        cache.clear();
    }
    const QString text = QString::fromUtf8(piece.data(), qsizetype(piece.size()));
    return cache.emplace(std::move(key), shapeWhole(font, text)).first->second;
}

// A line put together from its shaped pieces; nothing where a piece takes more than one glyph
// run (a letter from a fallback face). Each piece's glyphs stand at the sum of the advances
// before them, as shaping the whole line puts them, which in Qt's fixed point adds up exactly,
// as long as no glyph of one piece is shaped by its neighbour in another.
std::optional<ShapedLine> composed(const ResolvedFont& font,
                                   const std::vector<std::string_view>& parts) {
    ShapedLine shaped;
    QList<quint32> indexes;
    QList<QPointF> positions;
    bool first = true;
    for (const std::string_view part : parts) {
        const ShapedLine& piece = shapedPiece(font, part);
        if (piece.glyphs.size() != 1 ||
            (!shaped.glyphs.empty() && piece.glyphs[0].rawFont() != shaped.glyphs[0].rawFont())) {
            return std::nullopt;
        }
        if (shaped.glyphs.empty()) {
            shaped.glyphs.push_back(piece.glyphs[0]);
        }
        const QPointF offset(shaped.width, 0);
        indexes.append(piece.glyphs[0].glyphIndexes());
        for (const QPointF& position : piece.glyphs[0].positions()) {
            positions.append(position + offset);
        }
        const QRectF ink = piece.ink.translated(offset);
        shaped.ink = first ? ink : shaped.ink.united(ink);
        first = false;
        shaped.width += piece.width;
    }
    if (shaped.glyphs.empty()) {
        return std::nullopt;
    }
    shaped.glyphs[0].setGlyphIndexes(indexes);
    shaped.glyphs[0].setPositions(positions);
    return shaped;
}

// Every string of three figures, each once (a de Bruijn sequence over the figures).
std::string everyThreeFigures() {
    const std::size_t k = figures.size();
    std::string sequence;
    std::vector<std::size_t> a(3 * k + 1, 0);
    const std::function<void(std::size_t, std::size_t)> extend = [&](std::size_t t, std::size_t p) {
        if (t > 3) {
            if (3 % p == 0) {
                for (std::size_t i = 1; i <= p; ++i) {
                    sequence += figures[a[i]];
                }
            }
            return;
        }
        a[t] = a[t - p];
        extend(t + 1, p);
        for (std::size_t j = a[t - p] + 1; j < k; ++j) {
            a[t] = j;
            extend(t + 1, t);
        }
    };
    extend(1, 1);
    return sequence + sequence.substr(0, 2);
}

// Whether the font shapes figures each on its own: a number's glyphs put together from its
// figures' stand where shaping the number puts them. Shaped without kerning, the faces have
// no pairs to move; the check makes sure that no substitution joins two or three figures
// either, once for each face (substitutions do not change with the size).
bool figuresStandApart(const ResolvedFont& font) {
    static auto& known = *new std::unordered_map<std::string, bool>;
    const std::string face = font.font.family().toStdString() + (font.font.bold() ? " bold" : "");
    if (const auto found = known.find(face); found != known.end()) {
        return found->second;
    }
    const std::string probe = everyThreeFigures();
    std::vector<std::string_view> each;
    for (std::size_t i = 0; i < probe.size(); ++i) {
        each.push_back(std::string_view(probe).substr(i, 1));
    }
    const ShapedLine whole = shapeWhole(font, QString::fromStdString(probe));
    const std::optional<ShapedLine> together = composed(font, each);
    const bool apart = together && whole.glyphs.size() == 1 && together->width == whole.width &&
                       together->glyphs[0].glyphIndexes() == whole.glyphs[0].glyphIndexes() &&
                       together->glyphs[0].positions() == whole.glyphs[0].positions();
    return known.emplace(face, apart).first->second;
}

// A line of several words is put together from its shaped words, which the sheets repeat
// while their lines seldom come again; the fonts are shaped without kerning, and a space joins
// no glyphs. A number is put together from its figures where the font lets it.
ShapedLine shape(const ResolvedFont& font, const std::string& line) {
    const bool figuresApart =
        line.find_first_of("0123456789") != std::string::npos && figuresStandApart(font);
    const std::vector<std::string_view> parts = pieces(line, figuresApart);
    if (parts.size() >= 2) {
        if (std::optional<ShapedLine> together = composed(font, parts)) {
            return *std::move(together);
        }
    }
    return shapeWhole(font, QString::fromStdString(line));
}

// Only for the GUI thread, as the fonts. Never freed, as the fonts: its glyph runs hold Qt
// fonts, which must not outlive the application object (static objects do).
const ShapedLine& shaped(const ResolvedFont& font, const std::string& line) {
    static auto& cache = *new std::unordered_map<ShapedKey, ShapedLine, ShapedKeyHash>;
    ShapedKey key{&font, line};
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    if (cache.size() >= shapedLinesKept) {
        cache.clear();
    }
    return cache.emplace(std::move(key), shape(font, line)).first->second;
}

// Whether a line is drawn from its glyphs: in a font with no decorations (an underline),
// which only drawText draws. A long line (a title, a number in words) is put together from
// its words as a short one is.
bool drawnAsGlyphs(const Cell& cell) {
    return !cell.font.underline;
}

double textWidth(const ResolvedFont& font, const Cell& cell, const std::string& line) {
    if (drawnAsGlyphs(cell)) {
        return shaped(font, line).width;
    }
    return font.metrics.horizontalAdvance(QString::fromStdString(line));
}

// Where a shaped line starts. drawText starts its glyphs at the left end cut to Qt's fixed
// point (1/64, toward zero) and adds their advances to that: the same start gives the same
// positions, so that a line looks the same drawn either way.
QPointF glyphOrigin(const Cell& cell, const QRectF& box, const ShapedLine& glyphs,
                    double baseline) {
    return {std::trunc(alignedLeft(cell.align, box, glyphs.width) * 64) / 64, baseline};
}

void drawLines(QPainter& painter, const Cell& cell, const ResolvedFont& font, const QRectF& box) {
    painter.setPen(qtColor(cell.color));
    double baseline = box.top() + font.ascent;
    bool fontSet = false;
    for (const std::string& line : cell.lines) {
        if (drawnAsGlyphs(cell)) {
            const ShapedLine& glyphs = shaped(font, line);
            const QPointF origin = glyphOrigin(cell, box, glyphs, baseline);
            for (const QGlyphRun& run : glyphs.glyphs) {
                painter.drawGlyphRun(origin, run);
            }
        } else {
            if (!fontSet) {
                painter.setFont(font.font);
                fontSet = true;
            }
            const QString text = QString::fromStdString(line);
            const double width =
                cell.align == Align::Left ? 0 : font.metrics.horizontalAdvance(text);
            painter.drawText(QPointF(alignedLeft(cell.align, box, width), baseline), text);
        }
        baseline += font.lineSpacing;
    }
}

// Whether the ink of every line lies inside the clip by a pixel of the device (as far as any
// antialiasing reaches), so that clipping would change nothing. A PDF's device pixel is its
// writer's, 1/1200 inch: read back at 150 dpi, its pages come out the same as the plain
// painter's, which clipped every cell.
bool inkInside(const QPainter& painter, const Cell& cell, const ResolvedFont& font,
               const QRectF& box, const QRectF& clip) {
    const QTransform scale = painter.combinedTransform();
    const double across = 1 / std::abs(scale.m11());
    const double down = 1 / std::abs(scale.m22());
    const QRectF room = clip.adjusted(across, down, -across, -down);
    double baseline = box.top() + font.ascent;
    for (const std::string& line : cell.lines) {
        if (!drawnAsGlyphs(cell)) {
            return false;
        }
        // A line of no ink (empty, or spaces) has nothing to cut.
        const ShapedLine& glyphs = shaped(font, line);
        const QPointF origin = glyphOrigin(cell, box, glyphs, baseline);
        if (!glyphs.ink.isEmpty() && !room.contains(glyphs.ink.translated(origin))) {
            return false;
        }
        baseline += font.lineSpacing;
    }
    return true;
}

// Where the lines of a cell ink, together; nothing where a line is drawn as text.
std::optional<QRectF> inkOf(const Cell& cell, const ResolvedFont& font, const QRectF& box) {
    QRectF ink;
    double baseline = box.top() + font.ascent;
    for (const std::string& line : cell.lines) {
        if (!drawnAsGlyphs(cell)) {
            return std::nullopt;
        }
        const ShapedLine& glyphs = shaped(font, line);
        if (!glyphs.ink.isEmpty()) {
            ink |= glyphs.ink.translated(glyphOrigin(cell, box, glyphs, baseline));
        }
        baseline += font.lineSpacing;
    }
    return ink;
}

// A line's width in report pixels: its pen width, but never less than one pixel of the device,
// so that a line drawn without antialiasing at a small zoom does not fall between pixels.
double lineWidth(const QPainter& painter, const Cell& cell, Qt::Orientation across) {
    const QTransform scale = painter.combinedTransform();
    const double dotsPerPixel = std::abs(across == Qt::Horizontal ? scale.m11() : scale.m22());
    return std::max(double(cell.penWidth), 1 / dotsPerPixel);
}

// Frame lines lie inside the box along its right and bottom edges. The bottom line also runs
// under any part of the text that overflows the box, so that a wide number stays underlined.
void drawFrame(QPainter& painter, const Cell& cell, const QRectF& box, const QRectF& text,
               PageRules& rules) {
    if (cell.frame.right) {
        const double width = lineWidth(painter, cell, Qt::Horizontal);
        rules.add(painter, QRectF(box.right() - width, box.top(), width, box.height()),
                  qtColor(cell.color));
    }
    if (cell.frame.bottom) {
        const double width = lineWidth(painter, cell, Qt::Vertical);
        const double left = std::min(box.left(), text.left());
        const double right = std::max(box.right(), text.right());
        rules.add(painter, QRectF(left, box.bottom() - width, right - left, width),
                  qtColor(cell.color));
    }
}

// The part of a rich text's box that its text may use: inside its margins and off its right
// frame line.
QRectF textArea(const QPainter& painter, const Cell& cell, const QRectF& box) {
    const double rightLine = cell.frame.right ? lineWidth(painter, cell, Qt::Horizontal) : 0;
    return box.adjusted(cell.textMargin, 0, -(cell.textMargin + rightLine), 0);
}

// The bottom of the room that a cell's lines may ink: the box, or lower where the last line
// whose baseline lies in the box reaches below it, so that a box a little lower than its
// font cuts no descender (the cedilla that tells ç from c); a line further down stays cut.
double inkBottom(const Cell& cell, const ResolvedFont& font, const QRectF& box) {
    double bottom = box.bottom();
    double baseline = box.top() + font.ascent;
    for (std::size_t i = 0; i < cell.lines.size() && baseline <= box.bottom(); ++i) {
        bottom = std::max(bottom, baseline + font.descent);
        baseline += font.lineSpacing;
    }
    return bottom;
}

void drawRichText(QPainter& painter, const Cell& cell, PageRules& rules) {
    const ResolvedFont& font = resolveFont(cell.font);
    QRectF frameBox = toPixels(cell.box);
    if (cell.growsDown) {
        frameBox.setHeight(
            std::max(frameBox.height(), font.lineSpacing * double(cell.lines.size())));
    }
    const QRectF box = textArea(painter, cell, frameBox);
    QRectF clip = box;
    clip.setBottom(inkBottom(cell, font, box));
    if (cell.overflows && cell.align != Align::Center) {
        // Only the edge away from the alignment gives way: a wide number stays whole and
        // keeps its aligned edge (the units of a right-aligned number) where it was.
        double widest = 0;
        for (const std::string& line : cell.lines) {
            widest = std::max(widest, textWidth(font, cell, line));
        }
        if (cell.align == Align::Right) {
            clip.setLeft(std::min(box.left(), box.right() - widest - 1));
        } else {
            clip.setRight(std::max(box.right(), box.left() + widest + 1));
        }
    }
    const bool inside = inkInside(painter, cell, font, box, clip);
    rules.before(painter, inside ? inkOf(cell, font, box).value_or(clip) : clip);
    if (inside) {
        drawLines(painter, cell, font, box);
    } else {
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        drawLines(painter, cell, font, box);
        painter.restore();
    }
    drawFrame(painter, cell, frameBox, clip.adjusted(-cell.textMargin, 0, cell.textMargin, 0),
              rules);
}

void drawLabel(QPainter& painter, const Cell& cell, PageRules& rules) {
    const ResolvedFont& font = resolveFont(cell.font);
    QRectF box = toPixels(cell.box);
    double narrowing = 1;
    if (cell.autoSize) {
        double widest = 0;
        for (const std::string& line : cell.lines) {
            widest = std::max(widest, textWidth(font, cell, line));
        }
        const double room = cell.room / mmPerPixel;
        if (room > 0 && widest > room) {
            narrowing = room / widest;
            widest = room;
        }
        box.setWidth(widest);
    }
    const std::optional<QRectF> ink = narrowing == 1 ? inkOf(cell, font, box) : std::nullopt;
    if (ink) {
        rules.before(painter, *ink);
    } else {
        rules.draw(painter);
    }
    if (narrowing == 1) {
        drawLines(painter, cell, font, box);
    } else {
        painter.save();
        // Narrowed from the label's left edge, which stays where the template puts it.
        painter.translate(box.left(), 0);
        painter.scale(narrowing, 1);
        painter.translate(-box.left(), 0);
        drawLines(painter, cell, font, box);
        painter.restore();
    }
    drawFrame(painter, cell, box, box, rules);
}

// A line of the cell's pen width through the middle of its box.
void drawShape(QPainter& painter, const Cell& cell, PageRules& rules) {
    const QRectF box = toPixels(cell.box);
    if (cell.kind == CellKind::HorizontalLine) {
        const double width = lineWidth(painter, cell, Qt::Vertical);
        rules.add(painter, QRectF(box.left(), box.center().y() - width / 2, box.width(), width),
                  qtColor(cell.color));
    } else {
        const double width = lineWidth(painter, cell, Qt::Horizontal);
        rules.add(painter, QRectF(box.center().x() - width / 2, box.top(), width, box.height()),
                  qtColor(cell.color));
    }
}

// The decorative banner: a white strip outlined in black, its two ends folded back behind
// it in grey. Drawn at the picture's size, centred in the cell and clipped to it.
void drawRibbon(QPainter& painter, const Cell& cell) {
    const QRectF box = toPixels(cell.box);
    const double w = cell.pictureWidth;
    const double h = cell.pictureHeight;
    if (w <= 0 || h <= 0) {
        return;
    }
    const QPointF origin(box.center().x() - w / 2, box.center().y() - h / 2);
    const double end = ribbonEndLength(w, h);
    // Kept off the picture's top and bottom edges, which a cell lower than the picture cuts.
    const double stripTop = h * ribbonStripTop;
    const double stripBottom = h * ribbonStripBottom;
    const double endTop = h * ribbonEndTop;
    const double endBottom = h * ribbonEndBottom;

    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    for (const bool left : {true, false}) {
        const double outer = left ? 0 : w;
        const double inner = left ? end : w - end;
        const double notch = left ? end * 0.35 : w - end * 0.35;
        const double fold = left ? end * ribbonStripInset : w - end * ribbonStripInset;
        QPainterPath tail;
        tail.moveTo(outer, endTop);
        tail.lineTo(inner, endTop);
        tail.lineTo(inner, endBottom);
        tail.lineTo(outer, endBottom);
        tail.lineTo(notch, (endTop + endBottom) / 2);
        tail.closeSubpath();
        painter.setBrush(QColor(170, 170, 170));
        painter.drawPath(tail);
        QPainterPath curl;
        curl.moveTo(fold, stripBottom);
        curl.lineTo(fold, endBottom);
        curl.lineTo(inner, endBottom);
        curl.closeSubpath();
        painter.setBrush(QColor(110, 110, 110));
        painter.drawPath(curl);
    }
    painter.setBrush(Qt::white);
    const double stripLeft = end * ribbonStripInset;
    painter.drawRect(QRectF(stripLeft, stripTop, w - 2 * stripLeft, stripBottom - stripTop));
    painter.restore();
}

// The shaded parts' fill: the cell's colour mixed with four parts of white, light enough that
// the part lines stay plain over it on paper of either kind.
QColor lightTint(const Color& color) {
    const auto tint = [](int channel) { return (channel + 4 * 255) / 5; };
    return {tint(color.red), tint(color.green), tint(color.blue)};
}

// A bar fills its box, parts side by side; a circle is the largest that the box holds, parts
// as sectors clockwise from twelve o'clock. Outline and part lines are at least a device pixel
// wide, so that the parts stay countable in a small preview.
void drawFractionShape(QPainter& painter, const Cell& cell) {
    const QRectF box = toPixels(cell.box);
    const int parts = std::max(1, cell.shape.parts);
    const int shaded = std::clamp(cell.shape.shaded, 0, parts);
    QPen pen(qtColor(cell.color), lineWidth(painter, cell, Qt::Horizontal));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    painter.setBrush(lightTint(cell.color));
    if (cell.shape.kind == ShapeKind::Bar) {
        const double partWidth = box.width() / parts;
        painter.fillRect(QRectF(box.left(), box.top(), partWidth * shaded, box.height()),
                         lightTint(cell.color));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        for (int i = 1; i < parts; ++i) {
            const double x = box.left() + partWidth * i;
            painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
    } else {
        const double diameter = std::min(box.width(), box.height());
        const QRectF circle(box.center().x() - diameter / 2, box.center().y() - diameter / 2,
                            diameter, diameter);
        // Qt's angles are sixteenths of a degree, counter-clockwise from three o'clock.
        const auto turned = [parts](int i) { return int(std::lround(360.0 * 16 * i / parts)); };
        if (shaded > 0) {
            painter.drawPie(circle, 90 * 16, -turned(shaded));
        }
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        for (int i = 0; parts > 1 && i < parts; ++i) {
            const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * i / parts;
            painter.drawLine(circle.center(),
                             circle.center() +
                                 QPointF(std::cos(angle), -std::sin(angle)) * (diameter / 2));
        }
    }
    painter.restore();
}

// Texts say how far their ink reaches; before the few cells of other ink (ribbons, shapes)
// the waiting rules are drawn.
void drawCell(QPainter& painter, const Cell& cell, PageRules& rules) {
    switch (cell.kind) {
    case CellKind::RichText:
        drawRichText(painter, cell, rules);
        break;
    case CellKind::Label:
        drawLabel(painter, cell, rules);
        break;
    case CellKind::HorizontalLine:
    case CellKind::VerticalLine:
        drawShape(painter, cell, rules);
        break;
    case CellKind::Ribbon:
        rules.draw(painter);
        drawRibbon(painter, cell);
        break;
    case CellKind::FractionShape:
        rules.draw(painter);
        drawFractionShape(painter, cell);
        break;
    }
}

} // namespace

void paintReport(QPainter& painter, const Report& page) {
    const double scale = deviceDotsPerInch(*painter.device()) / 96.0;
    painter.save();
    painter.scale(scale, scale);
    painter.translate(page.page.marginLeft / mmPerPixel, page.page.marginTop / mmPerPixel);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    PageRules rules(painter);
    for (const Cell& cell : page.cells) {
        if (cell.enabled) {
            drawCell(painter, cell, rules);
        }
    }
    rules.draw(painter);
    painter.restore();
}

QPageLayout paperLayout(const Report& page) {
    const QPageSize size(QSizeF(page.page.paperWidth, page.page.paperHeight), QPageSize::Millimeter,
                         QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QImage renderPage(const Report& page, double dotsPerInch) {
    const double dotsPerMm = dotsPerInch / 25.4;
    QImage image(int(std::lround(page.page.paperWidth * dotsPerMm)),
                 int(std::lround(page.page.paperHeight * dotsPerMm)), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dotsPerMm * 1000)));
    image.setDotsPerMeterY(int(std::lround(dotsPerMm * 1000)));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintReport(painter, page);
    return image;
}

} // namespace report
