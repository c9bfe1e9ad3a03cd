// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/PagesOut.h"

#include "cli/DrawnPages.h"

namespace web {

using emscripten::val;

// Turns drawn pages into a JavaScript array of objects, in the order given; pagesValue draws its
// reports first and passes the drawings on, so both functions give the same shape.
val drawingsValue(const std::vector<report::PageDrawing>& drawings) {
    val list = val::array();
    const val json = val::global("JSON");
    for (const report::PageDrawing& drawing : drawings) {
        val object = val::object();
        object.set("svg", report::svgOfPage(drawing));
        // JSON.parse makes the text a real object, so the script can read its members without
        // parsing.
        object.set("drawing", json.call<val>("parse", report::jsonOfDrawing(drawing)));
        object.set("paper", cli::paperName(drawing));
        list.call<void>("push", object);
    }
    return list;
}

val pagesValue(const std::vector<report::Report>& pages) {
    std::vector<report::PageDrawing> drawings;
    drawings.reserve(pages.size());
    for (const report::Report& page : pages) {
        drawings.push_back(report::drawPage(page));
    }
    return drawingsValue(drawings);
}

} // namespace web
