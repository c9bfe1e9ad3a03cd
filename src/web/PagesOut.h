// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet's pages for the page's script: [{ svg, drawing, paper }] with each page's SVG
// document, its drawing as the parsed object of jsonOfDrawing (for the PDF maker) and its
// paper, "A4" or "A5".
#pragma once

#include "drawing/PageDrawing.h"
#include "report/Report.h"

#include <emscripten/val.h>

#include <vector>

namespace web {

emscripten::val drawingsValue(const std::vector<report::PageDrawing>& drawings);
emscripten::val pagesValue(const std::vector<report::Report>& pages);

} // namespace web
