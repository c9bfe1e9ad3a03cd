// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/QtReportOutput.h"

#include "gui/PreviewWindow.h"

#include <QEventLoop>

namespace report {

// Blocks the caller in a local event loop while a preview window on the stack is open, and passes
// print jobs straight on to the printer.
QtReportOutput::QtReportOutput(ReportPrinter printer) : printer_(std::move(printer)) {}

void QtReportOutput::PreviewPrepared(SheetPreview preview) {
    PreviewWindow window(std::move(preview), printer_);
    QEventLoop loop;
    // Connected before the loop starts, since only this signal ends it.
    QObject::connect(&window, &PreviewWindow::closed, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
}

void QtReportOutput::PrintPages(const std::vector<Report>& pages, int copies) {
    printer_.print(pages, copies);
}

} // namespace report
