// SPDX-License-Identifier: GPL-3.0-or-later
// A printable window behind the command line: its lists as filled from the options, its
// teacher and date edits, and its sheet, driven by the one sheet session. prepare() does what
// "Yeni Hazırla" does: the window's own preparation, then the sheet-header step, then (unless
// codes are left off) the sheet code; pages() gives what "Yazdır" prints, the code in the
// footer ribbon as the windows print it.
#pragma once

#include "cli/SheetCommand.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetSession.h"

#include <string>
#include <utility>

namespace cli {

template <typename WindowSheetType, typename SelectionType>
requires PrintableSheet<WindowSheetType, SelectionType>
class WindowSheet : public HeadlessWindow {
public:
    template <typename... SheetArgs>
    WindowSheet(SelectionType selection, SheetHeader header, SheetCoding<SelectionType> coding,
                SheetArgs&&... sheetArgs)
        : selection_(std::move(selection)), header_(std::move(header)),
          sheet_(std::forward<SheetArgs>(sheetArgs)...),
          session_(sheet_, std::function<SelectionType()>([this] { return selection_; }),
                   std::move(coding)) {
        session_.setCodeWriting(header_.codes == SheetCodes::Shown ? CodeWriting::Written
                                                                   : CodeWriting::Omitted);
        session_.keepPupilTag(header_.pupilTag);
    }

    void prepare(Dialogs& dialogs, Random& random) override {
        session_.prepare(dialogs, random, {.teacher = header_.teacher, .date = header_.date});
    }

    std::string code() const override { return session_.code(); }
    std::string keyCode() const override { return session_.keyCode(); }

    std::vector<report::Report> pages() const override { return session_.codedPages(); }
    std::vector<report::Report> keyPages() const override { return session_.codedKeyPages(); }

protected:
    SelectionType selection_;
    SheetHeader header_;
    WindowSheetType sheet_;
    SheetSession session_;
};

} // namespace cli
