// SPDX-License-Identifier: GPL-3.0-or-later
// The one loop that puts pages on a paged device (a printer, a PDF file): each page on its
// own paper, painted as the preview shows it. How a device takes a page's paper is its own.
#pragma once

#include "report/Report.h"

#include <QPainter>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace report {

// Puts one page's paper on the device; called before painting starts and before each new page.
using PaperSetter = std::function<void(const Report& page)>;

// Pages put on the device one at a time, as they come, so that a writer that streams them
// (a PDF file) never holds more than one.
class PageSequence {
public:
    PageSequence(QPagedPaintDevice& device, PaperSetter setPaper);

    // Paints the page after those before it. Returns false, having painted nothing, when
    // painting cannot start on the device (which only the first page starts).
    bool add(const Report& page);
    // Ends painting, after the last page.
    void end() { painter_.end(); }
    bool started() const { return painter_.isActive(); }

private:
    QPagedPaintDevice& device_;
    PaperSetter setPaper_;
    QPainter painter_;
};

// Paints the pages, which must not be empty, on the device. Returns false, having painted
// nothing, when painting cannot start on the device.
bool paintPages(QPagedPaintDevice& device, const std::vector<Report>& pages,
                const PaperSetter& setPaper);

} // namespace report
