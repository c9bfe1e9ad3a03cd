// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows' finished pages go on screen and on paper: the preview window, and one
// print job per copy on the system's printer. The printer and the message boxes can be
// handed in.
#pragma once

#include "gui/ReportOutput.h"
#include "gui/ReportPrinter.h"

namespace report {

class QtReportOutput : public ReportOutput {
public:
    // The system's printer; problems in a message box.
    QtReportOutput() = default;
    explicit QtReportOutput(ReportPrinter printer);

    // Opens the preview window, with the check item for the code and the buttons the preview
    // offers, and runs a local event loop until it is closed; every other window stays usable
    // meanwhile.
    void PreviewPrepared(SheetPreview preview) override;
    void PrintPages(const std::vector<Report>& pages, int copies) override;

private:
    ReportPrinter printer_;
};

} // namespace report
