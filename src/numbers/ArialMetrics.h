// SPDX-License-Identifier: GPL-3.0-or-later
// Advance widths of the sheet font Arial (and its metric twin Liberation Sans) for the
// characters that number items use, so that the core can lay texts out without Qt.
#pragma once

#include <string_view>

namespace arial {

// Width of the UTF-8 text in pixels at the given pixel size; characters outside the
// table count as wide as a digit.
double textWidth(std::string_view utf8, double pixelSize);

// The same width in two steps: the text's advances in font units, whole numbers that add up
// exactly (the units of two texts are the units of the two joined), then in pixels.
double textUnits(std::string_view utf8);
double widthOfUnits(double units, double pixelSize);

// Distance from one line to the next, in pixels at the given pixel size.
double lineSpacing(double pixelSize);

// From the top of a line to its baseline, and from the baseline to the line's bottom.
double ascent(double pixelSize);
double descent(double pixelSize);
// How far the digits (and the signs beside them) reach above the baseline; they reach
// nothing below it.
double digitHeight(double pixelSize);

} // namespace arial
