// A report output for window tests: records each preview, each press of print and each
// print job instead of showing a window or reaching a printer.
#pragma once

#include "gui/ReportOutput.h"

#include <vector>

class RecordingOutput : public report::ReportOutput {
public:
    void Preview(const report::Report& page) override { previews.push_back(page); }
    void Print(const report::Report& page, int copies) override {
        ++printCalls;
        for (int copy = 0; copy < copies; ++copy) {
            printed.push_back(page);
        }
    }

    std::vector<report::Report> previews;
    std::vector<report::Report> printed; // one per job
    int printCalls = 0;                  // one per press, whatever the copies
};
