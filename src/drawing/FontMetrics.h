// SPDX-License-Identifier: GPL-3.0-or-later
// The faces' metrics as the renderer measures them, without Qt: the line of a font and the
// width and ink of a line of text, in report pixels (1/96 inch) at a font's pixel size. Texts
// are shaped without kerning, so a line's width is the sum of its letters' advances (and of
// the ligatures that the face draws as one glyph), each cut to Qt's 1/64 pixel.
#pragma once

#include "drawing/Face.h"

#include <optional>
#include <string_view>

namespace report {

struct LineMetrics {
    double ascent = 0;  // from the line's top to its baseline
    double descent = 0; // from the baseline down
    double lineSpacing = 0;
};

LineMetrics lineMetrics(Face face, int pixelSize);

// A box from the left end of a text's baseline, y downwards.
struct InkBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct MeasuredText {
    double width = 0; // the advance, which aligns the line
    // The glyphs' outlines together, which the renderer decides its clips on; none for a line
    // of no ink (empty, or spaces).
    std::optional<InkBox> ink;
};

// A character that the face lacks counts as wide as a figure and as tall as the line.
MeasuredText measureText(Face face, int pixelSize, std::string_view utf8);

} // namespace report
