// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ClassSet.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "gui/PaperFooter.h"

namespace {

// The sheets' pages or their keys, numbered, with their codes or without.
void addNumbered(std::vector<report::Report>& out, const std::vector<ClassSetSheet>& sheets,
                 bool keys, bool withCode) {
    const int count = static_cast<int>(sheets.size());
    for (int i = 0; i < count; ++i) {
        const ClassSetSheet& sheet = sheets[static_cast<std::size_t>(i)];
        std::vector<report::Report> pages = keys ? sheet.keyPages : sheet.pages;
        putFooterText(pages,
                      paperFooterText(classSetNumber(i + 1, count), withCode ? sheet.code : ""));
        out.insert(out.end(), pages.begin(), pages.end());
    }
}

std::vector<report::Report> numberedPages(const std::vector<ClassSetSheet>& sheets, bool withCode) {
    std::vector<report::Report> pages;
    addNumbered(pages, sheets, false, withCode);
    addNumbered(pages, sheets, true, withCode);
    return pages;
}

} // namespace

std::optional<int> askClassSetSize(Dialogs& dialogs) {
    const std::string typed =
        dialogs.InputBox("Sınıf için hazırla", "Kaç kâğıt hazırlansın? (1 - 60)", "");
    if (typed.empty()) {
        return std::nullopt;
    }
    try {
        const int count = StrToInt(typed);
        if (count >= 1 && count <= largestClassSet) {
            return count;
        }
    } catch (const ConversionError&) {
    }
    dialogs.ShowMessage("Kâğıt sayısı 1 ile 60 arasında bir sayı olmalıdır.");
    return std::nullopt;
}

report::SheetPreview classSetPreview(const std::vector<ClassSetSheet>& sheets) {
    report::SheetPreview preview;
    preview.withCode.pages = numberedPages(sheets, true);
    preview.withoutCode = report::PageSet{numberedPages(sheets, false), {}};
    return preview;
}
