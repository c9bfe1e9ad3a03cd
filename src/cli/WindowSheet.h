// SPDX-License-Identifier: GPL-3.0-or-later
// A printable window behind the command line: its lists as filled from the options, its
// teacher and date edits, and its sheet. prepare() does what "Yeni Hazırla" does: the
// window's own preparation, then the sheet-header step, then (unless codes are left off) the
// sheet code from the replies and the random state before it; pages() gives what "Yazdır"
// prints.
#pragma once

#include "cli/SheetCommand.h"
#include "common/RecordingDialogs.h"
#include "sheet/PrintableSheet.h"

#include <cstdint>
#include <string>
#include <utility>

namespace cli {

template <typename WindowSheetType, typename SelectionType>
requires PrintableSheet<WindowSheetType, SelectionType>
class WindowSheet : public HeadlessWindow {
public:
    template <typename... SheetArgs>
    WindowSheet(SelectionType selection, SheetHeader header, SheetArgs&&... sheetArgs)
        : selection_(std::move(selection)), header_(std::move(header)),
          sheet_(std::forward<SheetArgs>(sheetArgs)...) {}

    void prepare(Dialogs& dialogs, Random& random) override {
        const std::uint64_t before = random.state();
        RecordingDialogs recording(dialogs);
        code_.clear();
        sheet_.prepare(selection_, recording, random);
        sheet_.applyHeader(header_.teacher, header_.date);
        if (header_.codes == SheetCodes::Shown) {
            code_ = sheet_.codeFor(selection_, recording.replies(), before);
            sheet_.setPrintedCode(code_);
        }
    }

    std::string code() const override { return code_; }

    std::vector<report::Report> pages() const override { return sheet_.pages(); }
    std::vector<report::Report> keyPages() const override { return sheet_.keyPages(); }

protected:
    SelectionType selection_;
    SheetHeader header_;
    WindowSheetType sheet_;
    std::string code_;
};

} // namespace cli
