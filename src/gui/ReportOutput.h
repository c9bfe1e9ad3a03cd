// SPDX-License-Identifier: GPL-3.0-or-later
// Where a finished page goes: the preview window or the printer. Windows call it through
// this interface, so tests can count print jobs without a printer.
#pragma once

#include "gui/SheetPreview.h"
#include "report/Report.h"

#include <vector>

namespace report {

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // Shows the page and returns when its preview window is closed.
    virtual void Preview(const Report& page) = 0;
    // One print job per copy on the system's printer, found once for all copies; with no
    // usable printer it says so once and prints nothing.
    virtual void Print(const Report& page, int copies) = 0;
    // Shows a sheet's pages with a switch to its answer key's pages, and returns when the
    // preview is closed. Outputs without a switch show each page of the sheet as Preview does.
    virtual void PreviewSheet(const std::vector<Report>& pages,
                              const std::vector<Report>& keyPages) {
        (void)keyPages;
        for (const Report& page : pages) {
            Preview(page);
        }
    }
    // A prepared sheet with its code and what the teacher can do from its preview, handed
    // over whole, since a class set's pages are many. Outputs without the preview's tools
    // show the pages it opens with, as PreviewSheet does.
    virtual void PreviewPrepared(SheetPreview preview) {
        PreviewSheet(preview.shown().pages, preview.shown().keyPages);
    }
    // A sheet of several pages printed as one job per copy. Outputs that know only single
    // pages take them one by one.
    virtual void PrintPages(const std::vector<Report>& pages, int copies) {
        for (const Report& page : pages) {
            Print(page, copies);
        }
    }
};

} // namespace report
