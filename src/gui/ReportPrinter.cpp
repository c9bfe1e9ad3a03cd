#include "gui/ReportPrinter.h"

#include "render/PageLoop.h"
#include "render/Renderer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

void setPaper(QPrinter& printer, const Report& page) {
    // Paper and margins are set apart: a real printer refuses a whole layout whose margins
    // are below its own, and the paper would then stay whatever it was. With the full page,
    // the painter starts at the paper's corner whatever the device's margins are, and the
    // renderer places the band on the page's own margins from there.
    const QPageLayout layout = paperLayout(page);
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

ReportPrinter::ReportPrinter() : ReportPrinter(systemDefaultPrinter, showNoticeBox) {}

ReportPrinter::ReportPrinter(PrinterSource printers, Notice notice)
    : printers_(std::move(printers)), notice_(std::move(notice)) {}

void ReportPrinter::notify(const QString& text) const {
    notice_(text);
}

void ReportPrinter::print(const std::vector<Report>& pages) const {
    if (pages.empty()) {
        return;
    }
    std::unique_ptr<QPrinter> printer = printers_();
    if (!printer) {
        notify(QStringLiteral("Kullanılabilir bir yazıcı bulunamadı; kâğıt yazdırılmadı."));
        return;
    }
    printer->setDocName(QString::fromStdString(pages.front().name));
    printer->setCopyCount(1);
    const bool printed =
        paintPages(*printer, pages, [&printer](const Report& page) { setPaper(*printer, page); });
    if (!printed) {
        notify(QStringLiteral("'%1' yazıcısına yazdırılamadı; kâğıt yazdırılmadı.")
                   .arg(printer->printerName()));
    }
}

std::unique_ptr<QPrinter> systemDefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) {
        return nullptr;
    }
    return printer;
}

void showNoticeBox(const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Yazdır"), text);
}

} // namespace report
