// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PageRules.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// A pixel at 150 per inch, in report pixels, as far as a PDF read back may antialias.
constexpr double readBackPixel = 96.0 / 150.0;

} // namespace

PageRules::PageRules(const QPainter& painter)
    : waits_(painter.paintEngine() != nullptr &&
             painter.paintEngine()->type() == QPaintEngine::Pdf) {
    const QTransform scale = painter.combinedTransform();
    // Two pixels: one for what antialiasing adds around the rule, one around the ink beside it.
    across_ = 2 * std::max(readBackPixel, 1 / std::abs(scale.m11()));
    down_ = 2 * std::max(readBackPixel, 1 / std::abs(scale.m22()));
}

void PageRules::add(QPainter& painter, const QRectF& rule, const QColor& color) {
    if (waits_) {
        waiting_.push_back({rule, color});
    } else {
        painter.fillRect(rule, color);
    }
}

void PageRules::before(QPainter& painter, const QRectF& reach) {
    const QRectF near = reach.adjusted(-across_, -down_, across_, down_);
    if (std::any_of(waiting_.begin(), waiting_.end(),
                    [&near](const Rule& rule) { return near.intersects(rule.box); })) {
        draw(painter);
    }
}

void PageRules::draw(QPainter& painter) {
    if (waiting_.empty()) {
        return;
    }
    // What fillRect does for each rule, with the pen switched off once: the same fills.
    painter.save();
    painter.setPen(Qt::NoPen);
    QColor brush;
    for (const Rule& rule : waiting_) {
        if (rule.color != brush || painter.brush().style() != Qt::SolidPattern) {
            brush = rule.color;
            painter.setBrush(brush);
        }
        painter.drawRect(rule.box);
    }
    painter.restore();
    waiting_.clear();
}

} // namespace report
