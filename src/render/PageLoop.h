// SPDX-License-Identifier: GPL-3.0-or-later
// The one loop that puts pages on a paged device (a printer, a PDF file): each page on its
// own paper, painted as the preview shows it. How a device takes a page's paper is its own.
#pragma once

#include "report/Report.h"

#include <QPainter>

#include <functional>
#include <memory>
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
    // Gives painting up if it is still going (a run given up part-way).
    ~PageSequence() { giveUp(); }
    PageSequence(const PageSequence&) = delete;
    PageSequence& operator=(const PageSequence&) = delete;

    // Paints the page after those before it. Returns false, having painted nothing, when
    // painting cannot start on the device (which only the first page starts).
    bool add(const Report& page);
    // Ends painting, after the last page. Throws what ending throws (std::bad_alloc while the
    // device writes its last part); the painter is then never ended again.
    void end();
    // Stops painting for good if it is still going, without ending the document: its device
    // is given up (and should be let go, see broken()).
    void giveUp() noexcept;
    bool started() const { return painter_ && painter_->isActive(); }
    // Whether painting was given up, or an exception (std::bad_alloc) came through Qt's
    // painting, after which Qt's paint engines are not safe: the painter is let go without
    // being ended, and the device should be let go as well, never destroyed.
    bool broken() const { return !painter_; }

private:
    void breakOff() noexcept;

    QPagedPaintDevice& device_;
    PaperSetter setPaper_;
    std::unique_ptr<QPainter> painter_ = std::make_unique<QPainter>();
};

// Paints the pages, which must not be empty, on the device. Returns false, having painted
// nothing, when painting cannot start on the device.
bool paintPages(QPagedPaintDevice& device, const std::vector<Report>& pages,
                const PaperSetter& setPaper);

} // namespace report
