// SPDX-License-Identifier: GPL-3.0-or-later
// How the drawing's numbers and colours are written in its SVG, its JSON and its paths.
#pragma once

#include "report/Report.h"

#include <string>

namespace report {

// Millimetres with at most three decimals, no trailing zeros: "12.5", "0".
std::string drawingNumber(double value);
void appendDrawingNumber(std::string& out, double value);
// "#rrggbb".
std::string drawingColor(const Color& color);
void appendDrawingColor(std::string& out, const Color& color);

} // namespace report
