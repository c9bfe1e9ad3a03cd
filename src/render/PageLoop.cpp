// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PageLoop.h"

#include "render/Renderer.h"

#include <QPagedPaintDevice>

#include <utility>

namespace report {

PageSequence::PageSequence(QPagedPaintDevice& device, PaperSetter setPaper)
    : device_(device), setPaper_(std::move(setPaper)) {}

bool PageSequence::add(const Report& page) {
    if (!painter_) {
        return false;
    }
    setPaper_(page);
    if (!painter_->isActive()) {
        if (!painter_->begin(&device_)) {
            return false;
        }
    } else {
        device_.newPage();
    }
    try {
        paintReport(*painter_, page);
    } catch (...) {
        breakOff();
        throw;
    }
    return true;
}

void PageSequence::end() {
    try {
        painter_->end();
    } catch (...) {
        breakOff();
        throw;
    }
}

void PageSequence::giveUp() noexcept {
    if (started()) {
        // Ending would have the engine write the document's last part (its fonts) for nothing,
        // and Qt does that unsafely when memory is short, which is often why a run gives up.
        breakOff();
    }
}

void PageSequence::breakOff() noexcept {
    // Ending such a painter again (its destructor would) can crash inside the engine.
    static_cast<void>(painter_.release());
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
