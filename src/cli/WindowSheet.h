// SPDX-License-Identifier: GPL-3.0-or-later
// A printable window behind the command line: its lists as filled from the options, its
// teacher and date edits, and its sheet. prepare() does what "Yeni Hazırla" does: the
// window's own preparation, then the sheet-header step; pages() gives what "Yazdır" prints.
#pragma once

#include "cli/SheetCommand.h"
#include "sheet/PrintableSheet.h"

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
        sheet_.prepare(selection_, dialogs, random);
        sheet_.applyHeader(header_.teacher, header_.date);
    }

    std::vector<report::Report> pages() const override { return sheet_.pages(); }
    std::vector<report::Report> keyPages() const override { return sheet_.keyPages(); }

protected:
    SelectionType selection_;
    SheetHeader header_;
    WindowSheetType sheet_;
};

} // namespace cli
