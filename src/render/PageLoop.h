// The one loop that puts pages on a paged device (a printer, a PDF file): each page on its
// own paper, painted as the preview shows it. How a device takes a page's paper is its own.
#pragma once

#include "report/Report.h"

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace report {

// Puts one page's paper on the device; called before painting starts and before each new page.
using PaperSetter = std::function<void(const Report& page)>;

// Paints the pages, which must not be empty, on the device. Returns false, having painted
// nothing, when painting cannot start on the device.
bool paintPages(QPagedPaintDevice& device, const std::vector<Report>& pages,
                const PaperSetter& setPaper);

} // namespace report
