// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DrawnPages.h"

#include "common/Errors.h"

#include <cmath>
#include <cstdio>

namespace cli {

void DrawnPages::add(const report::Report& page) {
    kept_.push_back(report::drawPage(page));
}

void DrawnPages::commit() {
    // As the PDF file does: a run that made no page has nothing to give.
    if (kept_.empty()) {
        throw KalemtasError("yazılacak sayfa yok");
    }
}

void DrawnPages::fail(int) {
    // Only memory can run out here: the pages are given back to it first.
    std::vector<report::PageDrawing>().swap(kept_);
    throw KalemtasError("sayfalar için bellek yetmedi");
}

void DrawnPages::abandon(const std::string& message) {
    kept_.clear();
    throw KalemtasError(message);
}

std::string paperName(const report::PageDrawing& drawing) {
    struct Paper {
        const char* name;
        double width;
        double height;
    };
    static constexpr Paper papers[] = {{.name = "A4", .width = 210, .height = 297},
                                       {.name = "A5", .width = 148, .height = 210}};
    for (const Paper& paper : papers) {
        if (std::abs(drawing.width - paper.width) < 0.1 &&
            std::abs(drawing.height - paper.height) < 0.1) {
            return paper.name;
        }
    }
    char size[64];
    std::snprintf(size, sizeof size, "%gx%gmm", drawing.width, drawing.height);
    return size;
}

} // namespace cli
