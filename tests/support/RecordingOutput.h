// SPDX-License-Identifier: GPL-3.0-or-later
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
    void PreviewSheet(const std::vector<report::Report>& pages,
                      const std::vector<report::Report>& keyPages) override {
        previews.insert(previews.end(), pages.begin(), pages.end());
        previewedKeys.insert(previewedKeys.end(), keyPages.begin(), keyPages.end());
    }

    // A prepared sheet: its preview kept whole (its tools, both page sets), and the pages it
    // opens with recorded as PreviewSheet records them.
    void PreviewPrepared(report::SheetPreview preview) override {
        PreviewSheet(preview.shown().pages, preview.shown().keyPages);
        prepared.push_back(std::move(preview));
    }

    // Sheets of several pages, one entry per press of print.
    void PrintPages(const std::vector<report::Report>& pages, int copies) override {
        ++printCalls;
        for (int copy = 0; copy < copies; ++copy) {
            printedSheets.push_back(pages);
        }
    }

    std::vector<report::Report> previews;
    std::vector<report::Report> printed; // one per job
    int printCalls = 0;                  // one per press, whatever the copies
    // The key pages handed to the preview beside the sheet's pages.
    std::vector<report::Report> previewedKeys;
    std::vector<report::SheetPreview> prepared;             // one per preview of a prepared sheet
    std::vector<std::vector<report::Report>> printedSheets; // one per job
};
