// SPDX-License-Identifier: GPL-3.0-or-later
// Sends pages to a printer, one print job per copy, with no print dialog when the system
// says which printer to use. How the printer is found is handed in, so tests can aim at a
// PDF file; by default it is the system's default printer, or the only one, or the one the
// teacher picks in Qt's print dialog.
#pragma once

#include "report/Report.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace report {

// The printer for one press of "Yazdır".
struct PrinterChoice {
    std::unique_ptr<QPrinter> printer; // none when there is no usable printer
    bool cancelled = false;            // the teacher closed the print dialog: say nothing
};

class ReportPrinter {
public:
    // Finds the printer once per press, whatever the number of copies.
    using PrinterChooser = std::function<PrinterChoice()>;
    // Tells the user why nothing was printed or saved.
    using Notice = std::function<void(const QString&)>;

    // The system's printers (through CUPS); problems in a message box.
    ReportPrinter();
    ReportPrinter(PrinterChooser chooser, Notice notice);

    // `copies` print jobs, each holding the pages once, each page on its own paper, named
    // by the first page's title. With no usable printer one notice says so, whatever the
    // number of copies, and nothing else happens.
    void print(const std::vector<Report>& pages, int copies = 1) const;
    void notify(const QString& text) const;

private:
    PrinterChooser chooser_;
    Notice notice_;
};

// The printers that the system offers.
struct InstalledPrinters {
    QStringList names;
    QString defaultName; // empty when no default is set
};

// A printer by its name, or nothing when it cannot be used.
using PrinterOpener = std::function<std::unique_ptr<QPrinter>(const QString& name)>;
// Lets the teacher pick a printer for `printer`; false when the dialog is cancelled.
using PrintDialog = std::function<bool(QPrinter& printer)>;

// The default printer. With none set, the only printer there is; with several, the one the
// teacher picks in the dialog, which opens on the first of them. Nothing when there is none.
PrinterChoice choosePrinter(const InstalledPrinters& installed, const PrinterOpener& open,
                            const PrintDialog& ask);

// choosePrinter() over the system's printers, with Qt's print dialog (in Turkish when Qt's
// translations are loaded).
PrinterChoice systemPrinter();

// The notice when there is no printer at all.
QString noPrinterNotice();

// A message box over the active window.
void showNoticeBox(const QString& text);

} // namespace report
