// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/WindowRegistry.h"

#include "registry/SheetCodeDescription.h"

#include "column/ColumnLists.h"
#include "column/ColumnSheet.h"
#include "column/ColumnSheetCode.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionExerciseSheet.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheet.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberExerciseLists.h"
#include "numbers/NumberSheet.h"
#include "numbers/NumberSheetCode.h"
#include "sidebyside/SideBySideSheetCode.h"
#include "sidebyside/TextSheet.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace {

// Shared last step of every row's openCode: runs the decoded content through a sheet session and
// gathers the pages, the key pages and both codes. Nothing is caught here, so an exception from
// the session reaches the caller. The sheet is held by reference and must outlive the call, which
// the callers ensure by keeping it as a local.
template <typename Sheet, typename Selection>
PreparedSheet opened(Sheet& sheet, SheetCoding<Selection> coding, const SheetCodeContent& content,
                     const SheetHeaderTexts& header) {
    // The session expects a function that supplies the current selection. With no window to ask,
    // it gets one that returns a default-made Selection; the choices come from the content given
    // to openCode.
    SheetSession session(sheet, std::function<Selection()>([] { return Selection{}; }),
                         std::move(coding));
    session.openCode(content, header);
    // Read only after openCode has run, since the session is newly made and has been given no
    // content before that.
    return {.pages = session.pages(),
            .keyPages = session.keyPages(),
            .code = session.code(),
            .keyCode = session.keyCode()};
}

// The page is a template argument so that each instantiation is a plain function with the
// signature a row's openCode pointer needs. The same value goes to the sheet and to its coding,
// which keeps the two from disagreeing.
template <ColumnPage page>
PreparedSheet openColumn(const SheetCodeContent& content, const SheetHeaderTexts& header) {
    ColumnSheet sheet(page);
    return opened(sheet, columnSheetCoding(page), content, header);
}

// For sheets that need no constructor argument. The coding is passed as a function and called at
// each opening, so every session gets its own coding object to move from.
template <typename Sheet, auto coding>
PreparedSheet openSheet(const SheetCodeContent& content, const SheetHeaderTexts& header) {
    Sheet sheet;
    return opened(sheet, coding(), content, header);
}

// A row's codeFields pointer takes no arguments, so this function and the next fix the page for
// the two column windows.
const SheetCodeFields& fullPageCodeFields() {
    return columnCodeFields(ColumnPage::Full);
}

const SheetCodeFields& halfPageCodeFields() {
    return columnCodeFields(ColumnPage::Half);
}

// New windows go at the end: the row's place is the window's number in every printed code.
const std::array<WindowEntry, sheetWindowCount> entries = {{
    {.window = SheetWindow::FullPageColumn,
     .command = "tam-sayfa",
     .title = "Tam Sayfa (A4)",
     .codeFields = fullPageCodeFields,
     .lists = columnLists,
     .openCode = openColumn<ColumnPage::Full>,
     .describe = describeColumnCode},
    {.window = SheetWindow::HalfPageColumn,
     .command = "yarim-sayfa",
     .title = "Yarım Sayfa (A5)",
     .codeFields = halfPageCodeFields,
     .lists = columnLists,
     .openCode = openColumn<ColumnPage::Half>,
     .describe = describeColumnCode},
    {.window = SheetWindow::SideBySide,
     .command = "yan-yana",
     .title = "Yan Yana",
     .codeFields = sideBySideCodeFields,
     .lists = nullptr,
     .openCode = openSheet<TextSheet, textSheetCoding>,
     .describe = describeSideBySideCode},
    {.window = SheetWindow::FractionOperation,
     .command = "kesirler",
     .title = "Kesirler",
     .codeFields = fractionOperationCodeFields,
     .lists = fractionOperationLists,
     .openCode = openSheet<FractionOperationSheet, fractionOperationSheetCoding>,
     .describe = describeFractionOperationCode},
    {.window = SheetWindow::FractionExercise,
     .command = "kesir-alistirmalari",
     .title = "Kesir Alıştırmaları",
     .codeFields = fractionExerciseCodeFields,
     .lists = fractionExerciseLists,
     .openCode = openSheet<FractionExerciseSheet, fractionExerciseSheetCoding>,
     .describe = describeFractionExerciseCode},
    {.window = SheetWindow::NumberExercise,
     .command = "sayi-alistirmalari",
     .title = "Sayı Alıştırmaları",
     .codeFields = numberCodeFields,
     .lists = numberExerciseLists,
     .openCode = openSheet<NumberSheet, numberSheetCoding>,
     .describe = describeNumberCode},
}};

} // namespace

// Hands out the table itself, not a copy; it is constant and lives as long as the program, so
// references to its rows may be kept.
const std::array<WindowEntry, sheetWindowCount>& windowEntries() {
    return entries;
}

// Finds the row by using the window's number as an index, without a search. The reference stays
// valid for the whole run.
const WindowEntry& windowEntry(SheetWindow window) {
    const auto index = static_cast<std::size_t>(window);
    // The range is tested first, so that a number past the end never reads the table; a negative
    // one would become a huge index and fail here too. The second test catches a row out of place:
    // if two rows were swapped, looking up either window would throw instead of opening the
    // other's sheet. A row left out at the end is default-made with FullPageColumn as its window,
    // so it does not match either.
    if (index >= entries.size() || entries[index].window != window) {
        throw std::invalid_argument("no such window");
    }
    return entries[index];
}
