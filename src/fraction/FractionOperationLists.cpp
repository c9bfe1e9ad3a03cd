#include "fraction/FractionOperationLists.h"

const std::vector<std::string>& fractionOperationTexts() {
    static const std::vector<std::string> items = {"Toplama", "Çıkarma", "Çarpma", "Bölme"};
    return items;
}

const std::vector<std::string>& operandKindTexts() {
    static const std::vector<std::string> items = {"Basit Kesir", "Tam Sayılı Kesir"};
    return items;
}

const std::vector<std::string>& denominatorRuleTexts() {
    static const std::vector<std::string> items = {"Paydaları Eşit", "Paydaları Farklı",
                                                   "Paydaları Birbirinin Katı"};
    return items;
}

bool operationUsesDenominatorRule(const std::string& operation) {
    return operation == "Toplama" || operation == "Çıkarma";
}
