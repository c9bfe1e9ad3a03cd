// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberSheetCode.h"

#include "common/Errors.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "common/SheetCodeText.h"
#include "numbers/NumberSheet.h"
#include "sheet/ListChoiceCodes.h"

namespace {

// ComboBox1, ComboBox3, ComboBox2, ComboBox4, as in the list rules.
const ListCodes& listCodes() {
    static const ListCodes codes{
        numberExerciseLists(),
        {Unchosen::Allowed, Unchosen::Refused, Unchosen::Refused, Unchosen::Refused}};
    return codes;
}

// A selection that the sheet refuses (rounding with fewer than three digits) never came from a
// printed sheet. The kinds refuse before they draw, so a trial preparation tells it, by the
// sheet's own rule.
void refuseNumber(const SheetCodeContent& content) {
    NumberSheet trial;
    ScriptedDialogs dialogs;
    Random random;
    random.restore(content.randomState);
    try {
        trial.prepare(numberSelectionFromCode(content), dialogs, random);
    } catch (const PreparationRefused& refusal) {
        std::string text = "Bu kâğıt kodu hazırlanamayan bir kâğıdı gösteriyor: ";
        text += refusal.what();
        throw SheetCodeError(text);
    }
}

} // namespace

const SheetCodeFields& numberCodeFields() {
    static const SheetCodeFields fields = listOnlyCodeFields(listCodes(), refuseNumber);
    return fields;
}

SheetCodeContent numberSheetCode(const NumberSelection& selection, std::uint64_t randomState) {
    SheetCodeContent content{.window = SheetWindow::NumberExercise,
                             .choices = listChoiceFields(listCodes(), listChoicesOf(selection)),
                             .answers = {},
                             .randomState = randomState};
    refuseNumber(content);
    return content;
}

NumberSelection numberSelectionFromCode(const SheetCodeContent& content) {
    return selectionOf<NumberSelection>(listChoiceTexts(listCodes(), content.choices));
}
