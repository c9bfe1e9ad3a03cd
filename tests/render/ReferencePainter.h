// SPDX-License-Identifier: GPL-3.0-or-later
// The plain page painter that the renderer's pages are compared with.
#pragma once

#include "report/Report.h"

class QPainter;

namespace reference {

// As report::paintReport: the page with its top-left paper corner at the painter's origin.
void paintPage(QPainter& painter, const report::Report& page);

} // namespace reference
