// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseLists.h"

#include "common/ColumnCount.h"
#include "fraction/FractionExerciseDraw.h"
#include "fraction/FractionExerciseGenerators.h"

namespace {

// Builds the rules of the window's three lists once and hands the same object to each caller. The
// small functions above the table supply the items; a list that depends on an earlier one receives
// the choices made so far and works out its items from them. The kinds come from the generator
// tables, so the lists and the preparation use the same texts.
std::vector<std::string> exerciseKinds(const ListChoices&) {
    return exerciseKindTexts();
}

// choices[0] is the text of the first list. An unknown kind text gives a null kind, and that, like
// a kind that draws its own fractions, yields no items; the EmptyList::Disabled rule below then
// applies to the list.
std::vector<std::string> fractionKinds(const ListChoices& choices) {
    const ExerciseKind* kind = exerciseKindFromText(choices[0]);
    return kind != nullptr && kind->usesFractionKind ? fractionKindTexts()
                                                     : std::vector<std::string>{};
}

std::vector<std::string> columnCounts(const ListChoices&) {
    return columnCountTexts();
}

} // namespace

// Every choice of a kind or a fraction kind withdraws the sheet until the next preparation.
const WindowLists& fractionExerciseLists() {
    // The order of the entries is a contract: fractionKinds reads choices[0], the window takes
    // rules[0] to rules[2] for ComboBox1 to ComboBox3, and the members of
    // FractionExerciseSelection follow the same order.
    static const WindowLists lists = {
        {.control = "ComboBox1",
         .caption = "İşlem :",
         .option = "--islem",
         .help = "alıştırma türü (ComboBox1), ör. \"Kesir Okuma\"",
         .items = exerciseKinds,
         .onChoice = OnChoice::DisablesLookAndPrint},
        {.control = "ComboBox2",
         .caption = "Tam/Basit",
         .option = "--tam-basit",
         .help = "kesir türü (ComboBox2): " + quotedList(fractionKindTexts()) +
                 "; çevirme türlerinde verilmez",
         .items = fractionKinds,
         .followsEarlier = true,
         .whenEmpty = EmptyList::Disabled,
         .onChoice = OnChoice::DisablesLookAndPrint,
         .missing = MissingChoice::NamingFirstChoice,
         .refusal = "kesir türü seçilmez (liste boş ve kapalıdır)"},
        {.control = "ComboBox3",
         .caption = "Sütun :",
         .option = "--sutun",
         .help = "sütun sayısı (ComboBox3): " + columnCountHelp(),
         .items = columnCounts,
         .defaultItem = TwoColumns},
    };
    return lists;
}
