// Where a finished page goes: the preview window or the printer. Windows call it through
// this interface, so tests can count print jobs without a printer.
#pragma once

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
    // A sheet of several pages: shown together in one preview window, printed as one job per
    // copy. Outputs that know only single pages take them one by one.
    virtual void PreviewPages(const std::vector<Report>& pages) {
        for (const Report& page : pages) {
            Preview(page);
        }
    }
    virtual void PrintPages(const std::vector<Report>& pages, int copies) {
        for (const Report& page : pages) {
            Print(page, copies);
        }
    }
};

} // namespace report
