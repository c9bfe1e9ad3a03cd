// Where a finished page goes: the preview window or the printer. Windows call it through
// this interface, so tests can count print jobs without a printer.
#pragma once

#include "report/Report.h"

namespace report {

class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    // Shows the page and returns when its preview window is closed.
    virtual void Preview(const Report& page) = 0;
    // One print job per copy on the system's printer, found once for all copies; with no
    // usable printer it says so once and prints nothing.
    virtual void Print(const Report& page, int copies) = 0;
};

} // namespace report
