// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/CodedPages.h"

#include "gui/PaperSettings.h"
#include "sheet/PaperFooter.h"

// Pairs pages with their sheet code for the preview and for printing. Both ways read the same
// showSheetCode setting, and the preview gets its setter too, so that a change made there is kept.
report::SheetPreview codedPreview(const report::PageSet& pages, const std::string& code,
                                  const std::string& keyCode) {
    report::SheetPreview preview;
    preview.withCode = pages;
    if (!code.empty()) {
        // Copied before the footers are written, so this set stays without the code. With an empty
        // code it is left empty.
        preview.withoutCode = pages;
        putFooterText(preview.withCode.pages, paperFooterText("", code));
        putFooterText(preview.withCode.keyPages, paperFooterText("", keyCode));
    }
    openAsRemembered(preview);
    return preview;
}

void openAsRemembered(report::SheetPreview& preview) {
    preview.showCode = showSheetCode();
    preview.showCodeChanged = setShowSheetCode;
}

std::vector<report::Report> pagesToPrint(std::vector<report::Report> pages,
                                         const std::string& code) {
    return showSheetCode() ? pagesWithCode(std::move(pages), code) : pages;
}
