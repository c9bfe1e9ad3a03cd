// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ReportPrinter.h"

#include "render/PageLoop.h"
#include "render/Renderer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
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

// One print job of the pages on the printer; false when the printer refuses it.
bool printJob(QPrinter& printer, const std::vector<Report>& pages) {
    return paintPages(printer, pages, [&printer](const Report& page) { setPaper(printer, page); });
}

std::unique_ptr<QPrinter> openPrinter(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) {
        return nullptr;
    }
    // The printer's own default number of copies would multiply every job.
    printer->setCopyCount(1);
    return printer;
}

bool askInPrintDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The sheet has one page and sets its own paper: only the printer, the copies and
    // printing to a file are the teacher's to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

ReportPrinter::ReportPrinter() : ReportPrinter(systemPrinter, showNoticeBox) {}

ReportPrinter::ReportPrinter(PrinterChooser chooser, Notice notice)
    : chooser_(std::move(chooser)), notice_(std::move(notice)) {}

void ReportPrinter::notify(const QString& text) const {
    notice_(text);
}

void ReportPrinter::print(const std::vector<Report>& pages, int copies) const {
    if (pages.empty() || copies < 1) {
        return;
    }
    PrinterChoice choice = chooser_();
    if (choice.cancelled) {
        return;
    }
    if (!choice.printer) {
        notify(noPrinterNotice());
        return;
    }
    QPrinter& printer = *choice.printer;
    printer.setDocName(QString::fromStdString(pages.front().documentTitle()));
    for (int copy = 0; copy < copies; ++copy) {
        if (!printJob(printer, pages)) {
            // Told once: the next copies would fail alike.
            notify(QStringLiteral("'%1' yazıcısına yazdırılamadı; kâğıt yazdırılmadı.")
                       .arg(printer.printerName()));
            return;
        }
    }
}

PrinterChoice choosePrinter(const InstalledPrinters& installed, const PrinterOpener& open,
                            const PrintDialog& ask) {
    if (installed.names.contains(installed.defaultName)) {
        return {open(installed.defaultName)};
    }
    if (installed.names.size() == 1) {
        return {open(installed.names.front())};
    }
    if (installed.names.isEmpty()) {
        return {};
    }
    std::unique_ptr<QPrinter> printer = open(installed.names.front());
    if (printer && !ask(*printer)) {
        return {nullptr, true};
    }
    return {std::move(printer)};
}

PrinterChoice systemPrinter() {
    return choosePrinter(
        {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()}, openPrinter,
        askInPrintDialog);
}

QString noPrinterNotice() {
    return QStringLiteral("Kullanılabilir bir yazıcı bulunamadı; kâğıt yazdırılmadı.\n"
                          "Kâğıdı, Bak düğmesiyle açılan önizlemedeki \"PDF Olarak Kaydet\" "
                          "düğmesiyle PDF dosyası olarak kaydedebilirsiniz.");
}

void showNoticeBox(const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Yazdır"), text);
}

} // namespace report
