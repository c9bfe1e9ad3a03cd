// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/WindowRegistry.h"

#include "column/ColumnLists.h"
#include "column/ColumnSheetCode.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberExerciseLists.h"
#include "numbers/NumberSheetCode.h"
#include "sidebyside/SideBySideSheetCode.h"

#include <stdexcept>

namespace {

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
     .codeFields = fullPageCodeFields,
     .lists = columnLists},
    {.window = SheetWindow::HalfPageColumn,
     .command = "yarim-sayfa",
     .codeFields = halfPageCodeFields,
     .lists = columnLists},
    {.window = SheetWindow::SideBySide,
     .command = "yan-yana",
     .codeFields = sideBySideCodeFields,
     .lists = nullptr},
    {.window = SheetWindow::FractionOperation,
     .command = "kesirler",
     .codeFields = fractionOperationCodeFields,
     .lists = fractionOperationLists},
    {.window = SheetWindow::FractionExercise,
     .command = "kesir-alistirmalari",
     .codeFields = fractionExerciseCodeFields,
     .lists = fractionExerciseLists},
    {.window = SheetWindow::NumberExercise,
     .command = "sayi-alistirmalari",
     .codeFields = numberCodeFields,
     .lists = numberExerciseLists},
}};

} // namespace

const std::array<WindowEntry, sheetWindowCount>& windowEntries() {
    return entries;
}

const WindowEntry& windowEntry(SheetWindow window) {
    const auto index = static_cast<std::size_t>(window);
    if (index >= entries.size() || entries[index].window != window) {
        throw std::invalid_argument("no such window");
    }
    return entries[index];
}
