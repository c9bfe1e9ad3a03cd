// SPDX-License-Identifier: GPL-3.0-or-later
// The page painter as it was first written, plainly: every text cell clipped to its box and
// shaped twice, every label transformed, every rule filled with the pen switched off. The
// renderer paints far fewer state changes; the pages must come out the same as these.
#include "render/ReferencePainter.h"

#include "render/ReportFonts.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reference {

using namespace report;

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

void drawLines(QPainter& painter, const Cell& cell, const ResolvedFont& font, const QRectF& box) {
    painter.setFont(font.font);
    painter.setPen(qtColor(cell.color));
    double baseline = box.top() + font.ascent;
    for (const std::string& line : cell.lines) {
        const QString text = QString::fromStdString(line);
        const double width = font.metrics.horizontalAdvance(text);
        painter.drawText(QPointF(alignedLeft(cell.align, box, width), baseline), text);
        baseline += font.lineSpacing;
    }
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
void drawFrame(QPainter& painter, const Cell& cell, const QRectF& box, const QRectF& text) {
    if (cell.frame.right) {
        const double width = lineWidth(painter, cell, Qt::Horizontal);
        painter.fillRect(QRectF(box.right() - width, box.top(), width, box.height()),
                         qtColor(cell.color));
    }
    if (cell.frame.bottom) {
        const double width = lineWidth(painter, cell, Qt::Vertical);
        const double left = std::min(box.left(), text.left());
        const double right = std::max(box.right(), text.right());
        painter.fillRect(QRectF(left, box.bottom() - width, right - left, width),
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

void drawRichText(QPainter& painter, const Cell& cell) {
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
            widest = std::max(widest, font.metrics.horizontalAdvance(QString::fromStdString(line)));
        }
        if (cell.align == Align::Right) {
            clip.setLeft(std::min(box.left(), box.right() - widest - 1));
        } else {
            clip.setRight(std::max(box.right(), box.left() + widest + 1));
        }
    }
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    drawLines(painter, cell, font, box);
    painter.restore();
    drawFrame(painter, cell, frameBox, clip.adjusted(-cell.textMargin, 0, cell.textMargin, 0));
}

void drawLabel(QPainter& painter, const Cell& cell) {
    const ResolvedFont& font = resolveFont(cell.font);
    QRectF box = toPixels(cell.box);
    double narrowing = 1;
    if (cell.autoSize) {
        double widest = 0;
        for (const std::string& line : cell.lines) {
            widest = std::max(widest, font.metrics.horizontalAdvance(QString::fromStdString(line)));
        }
        const double room = cell.room / mmPerPixel;
        if (room > 0 && widest > room) {
            narrowing = room / widest;
            widest = room;
        }
        box.setWidth(widest);
    }
    painter.save();
    // Narrowed from the label's left edge, which stays where the template puts it.
    painter.translate(box.left(), 0);
    painter.scale(narrowing, 1);
    painter.translate(-box.left(), 0);
    drawLines(painter, cell, font, box);
    painter.restore();
    drawFrame(painter, cell, box, box);
}

// A line of the cell's pen width through the middle of its box.
void drawShape(QPainter& painter, const Cell& cell) {
    const QRectF box = toPixels(cell.box);
    if (cell.kind == CellKind::HorizontalLine) {
        const double width = lineWidth(painter, cell, Qt::Vertical);
        painter.fillRect(QRectF(box.left(), box.center().y() - width / 2, box.width(), width),
                         qtColor(cell.color));
    } else {
        const double width = lineWidth(painter, cell, Qt::Horizontal);
        painter.fillRect(QRectF(box.center().x() - width / 2, box.top(), width, box.height()),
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

void drawCell(QPainter& painter, const Cell& cell) {
    switch (cell.kind) {
    case CellKind::RichText:
        drawRichText(painter, cell);
        break;
    case CellKind::Label:
        drawLabel(painter, cell);
        break;
    case CellKind::HorizontalLine:
    case CellKind::VerticalLine:
        drawShape(painter, cell);
        break;
    case CellKind::Ribbon:
        drawRibbon(painter, cell);
        break;
    case CellKind::FractionShape:
        drawFractionShape(painter, cell);
        break;
    }
}

} // namespace

void paintPage(QPainter& painter, const Report& page) {
    const double scale = deviceDotsPerInch(*painter.device()) / 96.0;
    painter.save();
    painter.scale(scale, scale);
    painter.translate(page.page.marginLeft / mmPerPixel, page.page.marginTop / mmPerPixel);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (const Cell& cell : page.cells) {
        if (cell.enabled) {
            drawCell(painter, cell);
        }
    }
    painter.restore();
}

} // namespace reference
