// SPDX-License-Identifier: GPL-3.0-or-later
// Where a finished sheet goes: the preview window or the printer. Windows call it through
// this interface, so tests can record previews and print jobs without a screen or a printer.
#pragma once

#include "gui/SheetPreview.h"
#include "report/Report.h"

#include <vector>

namespace report {

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // A prepared sheet with its code and what the teacher can do from its preview, handed
    // over whole, since a class set's pages are many; returns when the preview is closed.
    virtual void PreviewPrepared(SheetPreview preview) = 0;
    // A sheet's pages printed as one job per copy on the system's printer, found once for
    // all copies; with no usable printer it says so once and prints nothing.
    virtual void PrintPages(const std::vector<Report>& pages, int copies) = 0;
};

} // namespace report
