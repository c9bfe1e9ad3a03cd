#include "gui/QtReportOutput.h"

#include "gui/PreviewWindow.h"

#include <QEventLoop>

namespace report {

QtReportOutput::QtReportOutput(ReportPrinter printer) : printer_(std::move(printer)) {}

void QtReportOutput::Preview(const Report& page) {
    PreviewWindow window({page}, printer_);
    QEventLoop loop;
    QObject::connect(&window, &PreviewWindow::closed, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
}

void QtReportOutput::Print(const Report& page, int copies) {
    printer_.print({page}, copies);
}

} // namespace report
