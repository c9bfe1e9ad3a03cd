// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PageLoop.h"

#include "render/Renderer.h"

#include <QPagedPaintDevice>

#include <utility>

namespace report {

PageSequence::PageSequence(QPagedPaintDevice& device, PaperSetter setPaper)
    : device_(device), setPaper_(std::move(setPaper)) {}

bool PageSequence::add(const Report& page) {
    setPaper_(page);
    if (!painter_.isActive()) {
        if (!painter_.begin(&device_)) {
            return false;
        }
    } else {
        device_.newPage();
    }
    paintReport(painter_, page);
    return true;
}

bool paintPages(QPagedPaintDevice& device, const std::vector<Report>& pages,
                const PaperSetter& setPaper) {
    PageSequence sequence(device, setPaper);
    for (const Report& page : pages) {
        if (!sequence.add(page)) {
            return false;
        }
    }
    sequence.end();
    return true;
}

} // namespace report
