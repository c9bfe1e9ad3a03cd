// The Qt fonts of a page, resolved once per family, size and style and kept for the run:
// resolving a font through fontconfig costs far more than drawing a line of text with it.
#pragma once

#include "report/Report.h"

#include <QFont>
#include <QFontMetricsF>

namespace report {

struct ResolvedFont {
    QFont font;
    QFontMetricsF metrics;
    double ascent;
    double lineSpacing;
};

// The font at its pixel size in report pixels (1/96 inch), unhinted so that its widths scale
// exactly with the device's resolution. Only for the GUI thread.
const ResolvedFont& resolveFont(const Font& font);

} // namespace report
