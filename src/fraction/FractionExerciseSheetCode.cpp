// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseSheetCode.h"

#include "fraction/FractionExerciseLists.h"
#include "sheet/ListChoiceCodes.h"

namespace {

// The kind and, where offered, the fraction kind wait for a choice; the column list always
// holds one.
const ListCodes& listCodes() {
    // Translates a selection into the content of a sheet code and back, with one table of list
    // codes for both directions. The table pairs the window's list rules with what to do about a
    // list without a choice, one entry for each list in the rules' order. The random state travels
    // beside the choices, because the choices alone do not determine the drawn problems.
    static const ListCodes codes{fractionExerciseLists(),
                                 {Unchosen::Refused, Unchosen::Refused, Unchosen::Refused}};
    return codes;
}

} // namespace

const SheetCodeFields& fractionExerciseCodeFields() {
    // Derived from the same list codes as the two conversions, so the described fields cannot
    // drift from the written ones.
    static const SheetCodeFields fields = listOnlyCodeFields(listCodes());
    return fields;
}

SheetCodeContent fractionExerciseSheetCode(const FractionExerciseSelection& selection,
                                           std::uint64_t randomState) {
    return {.window = SheetWindow::FractionExercise,
            .choices = listChoiceFields(listCodes(), listChoicesOf(selection)),
            .answers = {},
            .randomState = randomState};
}

// The reverse path: the stored choices become list texts again, and those fill the selection's
// members in the order given by SelectionLists. The random state is not part of the selection and
// stays with the content.
FractionExerciseSelection fractionExerciseSelectionFromCode(const SheetCodeContent& content) {
    return selectionOf<FractionExerciseSelection>(listChoiceTexts(listCodes(), content.choices));
}
