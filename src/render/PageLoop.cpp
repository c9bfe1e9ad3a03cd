#include "render/PageLoop.h"

#include "render/Renderer.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace report {

bool paintPages(QPagedPaintDevice& device, const std::vector<Report>& pages,
                const PaperSetter& setPaper) {
    setPaper(pages.front());
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            setPaper(pages[i]);
            device.newPage();
        }
        paintReport(painter, pages[i]);
    }
    painter.end();
    return true;
}

} // namespace report
