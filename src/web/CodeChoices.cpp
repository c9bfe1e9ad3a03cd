// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/CodeChoices.h"

#include "column/ColumnLists.h"
#include "column/ColumnSheetCode.h"
#include "common/ListSelection.h"
#include "common/Text.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberExerciseLists.h"
#include "numbers/NumberSheetCode.h"
#include "sidebyside/TextSheet.h"

namespace web {
namespace {

// Each chosen list item under its list's option; a list left without a choice is not given.
template <typename Selection>
CodeChoices listChoices(const WindowLists& lists, const Selection& selection) {
    // Lists and choices are paired by position alone, so listChoicesOf must give its choices in
    // the order of the window's lists. If one side is longer, its surplus is ignored.
    const ListChoices choices = listChoicesOf(selection);
    CodeChoices result;
    for (std::size_t i = 0; i < lists.size() && i < choices.size(); ++i) {
        if (!choices[i].empty()) {
            result.values.emplace_back(std::string(lists[i].option), choices[i]);
        }
    }
    return result;
}

CodeChoices sideBySideChoices(const SideBySideSelection& selection) {
    CodeChoices result;
    // Kind and count are given in every case, unlike the lists below: kind 3 with count "20"
    // becomes --tur 3 and --sayi 20.
    result.values = {{"--tur", decimal(selection.kind)}, {"--sayi", selection.inputs.count}};
    if (!selection.inputs.list1.empty()) {
        result.values.emplace_back("--liste1", selection.inputs.list1);
    }
    if (!selection.inputs.list2.empty()) {
        result.values.emplace_back("--liste2", selection.inputs.list2);
    }
    // The box is a flag without a value, so an unchecked one is shown by its absence.
    if (selection.inputs.checked) {
        result.flags.push_back("--kutu");
    }
    return result;
}

} // namespace

// Decodes the content with the selection reader of its own window, then words that selection as
// command line options.
CodeChoices choicesOfCode(const SheetCodeContent& content) {
    switch (content.window) {
    case SheetWindow::FullPageColumn:
    case SheetWindow::HalfPageColumn:
        // Full and half page columns share one set of lists and one decoder.
        return listChoices(columnLists(), columnSelectionFromCode(content));
    case SheetWindow::SideBySide:
        return sideBySideChoices(textSheetCoding().selection(content));
    case SheetWindow::FractionOperation:
        return listChoices(fractionOperationLists(), fractionOperationSelectionFromCode(content));
    case SheetWindow::FractionExercise:
        return listChoices(fractionExerciseLists(), fractionExerciseSelectionFromCode(content));
    case SheetWindow::NumberExercise:
        return listChoices(numberExerciseLists(), numberSelectionFromCode(content));
    }
    // Reached only by a window value outside the cases above, which yields no choices.
    return {};
}

} // namespace web
