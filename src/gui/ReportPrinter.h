// Sends pages to a printer as one print job, with no print dialog. Which printer is used is
// handed in, so tests can aim at a PDF file; by default it is the system's default printer.
#pragma once

#include "report/Report.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace report {

class ReportPrinter {
public:
    // The printer for one job, or nothing when there is no usable printer.
    using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
    // Tells the user why nothing was printed or saved.
    using Notice = std::function<void(const QString&)>;

    // The system's default printer (through CUPS); problems in a message box.
    ReportPrinter();
    ReportPrinter(PrinterSource printers, Notice notice);

    // One print job holding the pages, each on its own paper. With no usable printer, a
    // notice says so and nothing else happens.
    void print(const std::vector<Report>& pages) const;
    void notify(const QString& text) const;

private:
    PrinterSource printers_;
    Notice notice_;
};

// The system's default printer, or nothing when there is none or it cannot be used.
std::unique_ptr<QPrinter> systemDefaultPrinter();

// A message box over the active window.
void showNoticeBox(const QString& text);

} // namespace report
