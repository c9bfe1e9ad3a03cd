// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnLists.h"

#include "column/ColumnKinds.h"

namespace {

std::vector<std::string> operations(const ListChoices&) {
    return columnOperationTexts();
}

std::vector<std::string> kindsOfTheOperation(const ListChoices& choices) {
    return columnKindTexts(choices[0]);
}

} // namespace

// A new operation withdraws the sheet, since look and print fill the operation's template;
// another kind of the same operation still shows the previous sheet.
const WindowLists& columnLists() {
    static const WindowLists lists = {
        {.control = "ComboBox1",
         .caption = "İşlem :",
         .option = "--islem",
         .help = "işlem (ComboBox1): \"Toplama\", \"Çıkarma\", \"Çarpma\" ya da \"Bölme\"",
         .items = operations,
         .onChoice = OnChoice::DisablesLookAndPrint},
        {.control = "ComboBox2",
         .caption = "Özellik :",
         .option = "--ozellik",
         .help = "işlemin türü (ComboBox2), ör. \"Eldesiz Toplama\"",
         .items = kindsOfTheOperation,
         .followsEarlier = true,
         .onChoice = OnChoice::KeepsLookAndPrint,
         .missing = MissingChoice::NamingFirstChoice},
    };
    return lists;
}
