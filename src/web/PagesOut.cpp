// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PagesOut.h"

#include "drawing/PageDrawing.h"

#include <algorithm>
#include <string>

namespace web {

using emscripten::val;

val pagesValue(const std::vector<report::Report>& pages) {
    val list = val::array();
    const val json = val::global("JSON");
    for (const report::Report& page : pages) {
        const report::PageDrawing drawing = report::drawPage(page);
        val object = val::object();
        object.set("svg", report::svgOfPage(drawing));
        object.set("drawing", json.call<val>("parse", report::jsonOfDrawing(drawing)));
        // A5 is 148 by 210 mm, A4 210 by 297, either way round.
        object.set("paper", std::max(drawing.width, drawing.height) > 250 ? "A4" : "A5");
        list.call<void>("push", object);
    }
    return list;
}

} // namespace web
