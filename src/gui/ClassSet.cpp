// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ClassSet.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "sheet/PaperFooter.h"

namespace {

// The sheets' pages or their keys, numbered, moved to the end of both sets: with the code and
// without it.
void addNumbered(report::PageSet& withCode, report::PageSet& withoutCode,
                 std::vector<PreparedSheet>& sheets, bool keys) {
    // The total that every number carries; it counts sheets, so all pages of one sheet share the
    // same number.
    const int count = static_cast<int>(sheets.size());
    for (int i = 0; i < count; ++i) {
        PreparedSheet& sheet = sheets[static_cast<std::size_t>(i)];
        const std::string number = classSetNumber(i + 1, count);
        std::vector<report::Report>& pages = keys ? sheet.keyPages : sheet.pages;
        for (report::Report& page : pages) {
            // The order matters: the number is put on before the page is copied, so both sets show
            // it, and the code only after, so the copy stays without it.
            putClassSetPlace(page, number);
            withoutCode.pages.push_back(page);
            putFooterText(page, paperFooterText("", keys ? sheet.keyCode : sheet.code));
            withCode.pages.push_back(std::move(page));
        }
        // The moved-from pages are swapped into a temporary, which frees the vector's storage at
        // once; clear() would keep its capacity until the whole set is done.
        std::vector<report::Report>().swap(pages);
    }
}

} // namespace

std::optional<ClassSetRequest> askClassSet(Dialogs& dialogs) {
    const ClassSetAnswer answer =
        dialogs.AskClassSet("Sınıf için hazırla", "Kaç kâğıt hazırlansın? (1 - 60)");
    if (answer.classList) {
        ClassList list = readClassList(answer.text);
        if (!list.ok()) {
            dialogs.ShowMessage(list.refusal);
            return std::nullopt;
        }
        // Taken before the names are moved out of the list on the next line.
        const int count = static_cast<int>(list.names.size());
        return ClassSetRequest{.count = count, .pupils = std::move(list.names)};
    }
    const std::string& typed = answer.text;
    // Cancelling and confirming an empty box look the same here, and both end without a message.
    if (typed.empty()) {
        return std::nullopt;
    }
    try {
        const int count = StrToInt(typed);
        if (count >= 1 && count <= largestClassSet) {
            return ClassSetRequest{.count = count, .pupils = {}};
        }
    } catch (const ConversionError&) {
    }
    dialogs.ShowMessage("Kâğıt sayısı 1 ile 60 arasında bir sayı olmalıdır.");
    return std::nullopt;
}

std::vector<PreparedSheet> classSetOf(const SheetSession& session, const ClassSetRequest& request,
                                      Random& random, const SheetHeaderTexts& header,
                                      const std::function<void(int, int)>& progress) {
    // Names win over the count, which is used only when there are none.
    if (!request.pupils.empty()) {
        return session.classSet(request.pupils, random, header, progress);
    }
    return session.classSet(request.count, random, header, progress);
}

report::SheetPreview classSetPreview(std::vector<PreparedSheet> sheets) {
    report::SheetPreview preview;
    report::PageSet withoutCode;
    // The sheets must go first, since each call appends to both sets: two sheets give sheet 1,
    // sheet 2, key 1, key 2. The keys land in pages as well, not in keyPages, so the set is one
    // run of pages.
    addNumbered(preview.withCode, withoutCode, sheets, false);
    addNumbered(preview.withCode, withoutCode, sheets, true);
    preview.withoutCode = std::move(withoutCode);
    return preview;
}
