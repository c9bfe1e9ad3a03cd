// A printable window behind the command line: its lists as filled from the options, its
// teacher and date edits, and its sheet. prepare() does what "Yeni Hazırla" does: the
// window's own preparation, then the sheet-header step.
#pragma once

#include "cli/SheetCommand.h"

#include <utility>

namespace cli {

template <typename WindowSheetType, typename SelectionType>
class WindowSheet : public HeadlessWindow {
public:
    template <typename... SheetArgs>
    WindowSheet(SelectionType selection, SheetHeader header, SheetArgs&&... sheetArgs)
        : selection_(std::move(selection)), header_(std::move(header)),
          sheet_(std::forward<SheetArgs>(sheetArgs)...) {}

    void prepare(Dialogs& dialogs, Random& random) override {
        // Only the windows whose preparation asks questions take the dialogs.
        if constexpr (requires { sheet_.prepare(selection_, dialogs, random); }) {
            sheet_.prepare(selection_, dialogs, random);
        } else {
            sheet_.prepare(selection_, random);
        }
        sheet_.applyHeader(header_.teacher, header_.date);
    }

protected:
    SelectionType selection_;
    SheetHeader header_;
    // Printing may fill the sheet's cells from its table, as the window's print does.
    mutable WindowSheetType sheet_;
};

} // namespace cli
