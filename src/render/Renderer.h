// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one report page with QPainter: every output (preview, printer, PDF, test images)
// goes through paintReport, so what is previewed is what is printed.
#pragma once

#include "report/Report.h"

#include <QImage>
#include <QPageLayout>

class QPainter;

namespace report {

// Paints the page with its top-left paper corner at the painter's current origin. The scale
// comes from the device's resolution, so millimetres and font sizes come out true on any
// device; the band's top-left corner lies on the page's top and left margins.
void paintReport(QPainter& painter, const Report& page);

// The page's paper, portrait, with no margins of the device's own: the renderer places the
// band on the page's margins itself.
QPageLayout paperLayout(const Report& page);

// The whole sheet of paper as a white image at the given resolution.
QImage renderPage(const Report& page, double dotsPerInch);

} // namespace report
