// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/KeyText.h"

#include "numbers/ArialMetrics.h"

#include <algorithm>

// Builds left-aligned Arial cells whose boxes are computed from the font's metrics: the widest
// line sets the width, the line count the height, and pixels become millimetres only in the box.
// The one-line form turns its right edge or middle into a left edge and hands over to the general
// one.
report::Cell keyTextCell(std::string name, std::vector<std::string> lines, int size, double left,
                         double baseline) {
    double widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, arial::textWidth(line, size));
    }
    const double beyondAdvance = std::max(2.0, 0.1 * size);
    // The tail of a y or a cedilla, smoothed, shades a pixel row just past the descent.
    const double beyondDescent = std::max(1.0, 0.05 * size);
    // One line spacing for each line after the first; the empty case is apart because size() - 1
    // would wrap around at zero.
    const double height = arial::ascent(size) + arial::descent(size) + beyondDescent +
                          double(lines.empty() ? 0 : lines.size() - 1) * arial::lineSpacing(size);
    report::Cell cell;
    cell.name = std::move(name);
    cell.kind = report::CellKind::RichText;
    cell.font = {"Arial", size, false, false};
    cell.align = report::Align::Left;
    cell.color = report::keyInk;
    cell.box = {report::pixelsToMm(left), report::pixelsToMm(baseline - arial::ascent(size)),
                report::pixelsToMm(widest + beyondAdvance), report::pixelsToMm(height)};
    cell.lines = std::move(lines);
    return cell;
}

report::Cell keyTextCellAt(std::string name, std::string text, int size, report::Align align,
                           double x, double baseline) {
    // Measured before the text is moved away below. With a width of 30 and x at 100, the text
    // starts at 70 for Right and 85 for Center.
    const double width = arial::textWidth(text, size);
    const double left = align == report::Align::Right    ? x - width
                        : align == report::Align::Center ? x - width / 2
                                                         : x;
    return keyTextCell(std::move(name), {std::move(text)}, size, left, baseline);
}
