// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt fonts of a page, resolved once per family, size and style and kept for the run:
// resolving a font through fontconfig costs far more than drawing a line of text with it.
// Also the faces that stand for the Windows families which the templates and windows name.
#pragma once

#include "report/Report.h"

#include <QFont>
#include <QFontMetricsF>

#include <span>
#include <string_view>

namespace report {

struct ResolvedFont {
    QFont font;
    QFontMetricsF metrics;
    double ascent;
    double descent;
    double lineSpacing;
};

// A Windows family and the face installed with the program that is drawn in its place.
struct ChosenFace {
    std::string_view family; // as the templates and windows name it
    std::string_view face;   // a fontconfig family
};

std::span<const ChosenFace> chosenFaces();

// Makes every font that names one of the Windows families resolve to its chosen face, ahead
// of whatever the machine's fontconfig aliases say. Safe to call more than once; the fonts
// of the renderer and of the windows call it before they are first made.
void useChosenFaces();

// The font at its pixel size in report pixels (1/96 inch), unhinted so that its widths scale
// exactly with the device's resolution. Only for the GUI thread.
const ResolvedFont& resolveFont(const Font& font);

} // namespace report
