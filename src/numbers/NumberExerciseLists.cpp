// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberExerciseLists.h"

#include "common/ColumnCount.h"
#include "common/Text.h"
#include "numbers/NumberKinds.h"

namespace {

// The digit counts and copies count from 1; printed sheet codes name an item by its place, so
// these lists only ever grow at the end (sheet/SheetCodeLayout.h).
std::vector<std::string> countingTo(int last) {
    std::vector<std::string> items;
    for (int i = 1; i <= last; ++i) {
        items.push_back(decimal(i));
    }
    return items;
}

std::vector<std::string> kinds(const ListChoices&) {
    std::vector<std::string> items;
    for (const auto& kind : numberKinds()) {
        items.emplace_back(kind.name);
    }
    return items;
}

std::vector<std::string> digitCounts(const ListChoices&) {
    return countingTo(9);
}

std::vector<std::string> columnCounts(const ListChoices&) {
    return columnCountTexts();
}

std::vector<std::string> copies(const ListChoices&) {
    return countingTo(20);
}

} // namespace

// A new kind withdraws the sheet; a new column count keeps it, and with no kind chosen it
// alone lets the window prepare the numbering.
const WindowLists& numberExerciseLists() {
    static const WindowLists lists = {
        {.control = "ComboBox1",
         .caption = "İşlem :",
         .option = "--islem",
         .help = "işlem (ComboBox1); --islem ya da --sutun gerekli, yalnızca --sutun ile "
                 "kâğıtta numaralar kalır",
         .items = kinds,
         .onChoice = OnChoice::DisablesLookAndPrint},
        {.control = "ComboBox3",
         .caption = "Basamak :",
         .option = "--basamak",
         .help = std::string("basamak sayısı (ComboBox3), 1 … 9, varsayılan ") + defaultDigitCount,
         .items = digitCounts,
         .defaultItem = defaultDigitCount},
        {.control = "ComboBox2",
         .caption = "Sütun",
         .option = "--sutun",
         .help = "sütun (ComboBox2): " + columnCountHelp(),
         .items = columnCounts,
         .defaultItem = TwoColumns,
         .onChoice = OnChoice::KeepsLookAndPrint},
        {.control = "ComboBox4",
         .caption = "Yazdırma sayısı (Kopya) :",
         .option = "--kopya",
         .help = std::string("yazdırma sayısı (ComboBox4), 1 … 20, varsayılan ") + defaultCopies +
                 "; pdf: kopya başına bir sayfa",
         .items = copies,
         .defaultItem = defaultCopies},
    };
    return lists;
}
