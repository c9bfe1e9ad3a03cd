// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationLists.h"

// Printed sheet codes name these by their place (sheet/SheetCodeLayout.h): append only, new
// ones at the end; never insert, remove or reorder one.
const std::vector<std::string>& fractionOperationTexts() {
    static const std::vector<std::string> items = {"Toplama", "Çıkarma", "Çarpma", "Bölme"};
    return items;
}

// Printed sheet codes name these by their place (sheet/SheetCodeLayout.h): append only, new
// ones at the end; never insert, remove or reorder one.
const std::vector<std::string>& operandKindTexts() {
    static const std::vector<std::string> items = {"Basit Kesir", "Tam Sayılı Kesir"};
    return items;
}

// Printed sheet codes name these by their place (sheet/SheetCodeLayout.h): append only, new
// ones at the end; never insert, remove or reorder one.
const std::vector<std::string>& denominatorRuleTexts() {
    static const std::vector<std::string> items = {"Paydaları Eşit", "Paydaları Farklı",
                                                   "Paydaları Birbirinin Katı"};
    return items;
}

bool operationUsesDenominatorRule(const std::string& operation) {
    return operation == "Toplama" || operation == "Çıkarma";
}

namespace {

std::vector<std::string> operations(const ListChoices&) {
    return fractionOperationTexts();
}

std::vector<std::string> operandKinds(const ListChoices& choices) {
    return choices[0].empty() ? std::vector<std::string>{} : operandKindTexts();
}

std::vector<std::string> denominatorRules(const ListChoices& choices) {
    return !choices[1].empty() && operationUsesDenominatorRule(choices[0])
               ? denominatorRuleTexts()
               : std::vector<std::string>{};
}

} // namespace

// Each list is greyed until the one before it is chosen in; a new operation or operand kind
// withdraws the sheet, a new denominator rule keeps it.
const WindowLists& fractionOperationLists() {
    static const WindowLists lists = {
        {.control = "ComboBox1",
         .caption = "İşlem :",
         .option = "--islem",
         .help = "ComboBox1 \"İşlem :\": " + quotedList(fractionOperationTexts()),
         .items = operations,
         .whenEmpty = EmptyList::Disabled,
         .onChoice = OnChoice::DisablesLookAndPrint},
        {.control = "ComboBox2",
         .caption = "Tam/Basit",
         .option = "--tam-basit",
         .help = "ComboBox2 \"Tam/Basit\": " + quotedList(operandKindTexts()),
         .items = operandKinds,
         .followsEarlier = true,
         .whenEmpty = EmptyList::Disabled,
         .onChoice = OnChoice::DisablesLookAndPrint},
        {.control = "ComboBox3",
         .caption = "Payda :",
         .option = "--payda",
         .help = "ComboBox3 \"Payda :\" (yalnızca Toplama ve Çıkarma): " +
                 quotedList(denominatorRuleTexts()),
         .items = denominatorRules,
         .followsEarlier = true,
         .whenEmpty = EmptyList::Disabled,
         .onChoice = OnChoice::KeepsLookAndPrint,
         .refusal = "payda seçilmez (liste boş ve kapalıdır); yalnızca \"Toplama\" ve "
                    "\"Çıkarma\" için: " +
                    quotedList(denominatorRuleTexts())},
    };
    return lists;
}
