// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationSheetCode.h"

#include "fraction/FractionOperationLists.h"
#include "sheet/ListChoiceCodes.h"

namespace {

// Each list that has items waits for a choice before "Yeni Hazırla".
const ListCodes& listCodes() {
    // The three settings stand in the order of the window's lists, one for each.
    static const ListCodes codes{fractionOperationLists(),
                                 {Unchosen::Refused, Unchosen::Refused, Unchosen::Refused}};
    return codes;
}

} // namespace

const SheetCodeFields& fractionOperationCodeFields() {
    static const SheetCodeFields fields = listOnlyCodeFields(listCodes());
    return fields;
}

SheetCodeContent fractionOperationSheetCode(const FractionOperationSelection& selection,
                                            std::uint64_t randomState) {
    // The choices are coded by way of the same list codes that decoding uses, so both directions
    // agree on list order and item places. The random state is stored beside them because the
    // selection alone does not determine the drawn problems.
    return {.window = SheetWindow::FractionOperation,
            .choices = listChoiceFields(listCodes(), listChoicesOf(selection)),
            .answers = {},
            .randomState = randomState};
}

FractionOperationSelection fractionOperationSelectionFromCode(const SheetCodeContent& content) {
    // Reverses the choice coding only; the random state in the content is not part of the
    // selection.
    return selectionOf<FractionOperationSelection>(listChoiceTexts(listCodes(), content.choices));
}
