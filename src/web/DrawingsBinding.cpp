// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas.drawings([words…]): the pages of `kalemtas-sheet WORDS --format pdf` as drawings,
// which the page's script shows, prints and turns into its PDF.
#include "cli/DrawnPages.h"
#include "drawing/PageDrawing.h"
#include "web/CommandLineRun.h"
#include "web/PagesOut.h"
#include "web/ValueConversion.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using emscripten::val;

// { exitStatus, stderr, pages }: the run's status, its messages as text, and its pages (none
// unless it succeeded). The format words go last, so that they stand over any given before.
val drawings(const val& words) {
    std::vector<std::string> args = web::scriptWords(words, "kalemtas.drawings");
    args.insert(args.end(), {"--format", "pdf", "--output", "-"});
    std::vector<report::PageDrawing> kept;
    const web::CommandLineResult result =
        web::runCommandLine(args, [&kept](const std::string&) -> std::unique_ptr<cli::PdfPages> {
            return std::make_unique<cli::DrawnPages>(kept);
        });
    if (result.exitStatus != 0) {
        kept.clear();
    }
    val object = val::object();
    object.set("exitStatus", result.exitStatus);
    object.set("stderr", result.standardError);
    object.set("pages", web::drawingsValue(kept));
    return object;
}

} // namespace

EMSCRIPTEN_BINDINGS(kalemtas_drawings) {
    emscripten::function("drawings", &drawings);
}
