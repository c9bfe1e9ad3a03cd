// SPDX-License-Identifier: GPL-3.0-or-later
// A report output for window tests: records each preview and each print job instead of
// showing a window or reaching a printer.
#pragma once

#include "gui/ReportOutput.h"

#include <vector>

class RecordingOutput : public report::ReportOutput {
public:
    // The preview kept whole (its tools, both page sets), and the pages it opens with.
    void PreviewPrepared(report::SheetPreview preview) override {
        const report::PageSet& shown = preview.shown();
        previews.insert(previews.end(), shown.pages.begin(), shown.pages.end());
        previewedKeys.insert(previewedKeys.end(), shown.keyPages.begin(), shown.keyPages.end());
        prepared.push_back(std::move(preview));
    }

    void PrintPages(const std::vector<report::Report>& pages, int copies) override {
        ++printCalls;
        for (int copy = 0; copy < copies; ++copy) {
            printedSheets.push_back(pages);
            printed.insert(printed.end(), pages.begin(), pages.end());
        }
    }

    std::vector<report::Report> previews; // the pages each preview opens with
    // The key pages handed to the preview beside the sheet's pages.
    std::vector<report::Report> previewedKeys;
    std::vector<report::SheetPreview> prepared;             // one per preview
    int printCalls = 0;                                     // one per press, whatever the copies
    std::vector<std::vector<report::Report>> printedSheets; // one per job
    std::vector<report::Report> printed;                    // every page of every job
};
