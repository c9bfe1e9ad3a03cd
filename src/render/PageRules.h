// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one page (frame lines, the lines under problems), drawn with as few changes of
// the painter's state as the page allows.
#pragma once

#include <QColor>
#include <QRectF>

#include <vector>

class QPainter;

namespace report {

// On a PDF page every pen change makes the engine write its whole graphics state, and a rule
// filled on its own switches the pen off and on again. There the rules wait and are drawn
// together, with the pen off once for all of them, as long as nothing drawn after a rule comes
// near it (within two pixels of the device, or of the PDF read back at 150 per inch): what
// does not share a pixel with a rule looks the same drawn before or after it. Elsewhere each
// rule is filled at once, as the raster engine fills it without any state change.
class PageRules {
public:
    // For the painter with the page's scale already set.
    explicit PageRules(const QPainter& painter);

    void add(QPainter& painter, const QRectF& rule, const QColor& color);
    // Draws the waiting rules first when `reach` (all that is about to be inked) comes near one.
    void before(QPainter& painter, const QRectF& reach);
    // Draws the waiting rules now.
    void draw(QPainter& painter);

private:
    struct Rule {
        QRectF box;
        QColor color;
    };
    bool waits_;
    double across_ = 0;
    double down_ = 0;
    std::vector<Rule> waiting_;
};

} // namespace report
