#include "column/ColumnKinds.h"

#include "column/ColumnGenerators.h"

#include <algorithm>

int RuleWidth::width(const ColumnAnswers& answers, ColumnPage page) const {
    int count = 0;
    switch (digits) {
    case RuleDigits::None:
        break;
    case RuleDigits::FirstAnswer:
        count = answers.numbers[0];
        break;
    case RuleDigits::LargerOfFirstTwo:
        count = std::max(answers.numbers[0], answers.numbers[1]);
        break;
    }
    return constant[page] + 10 * count;
}

namespace {

using namespace column_draw;

constexpr std::string_view largestNumber = "En büyük sayı kaç olsun?";
constexpr std::string_view mostDigits = "En fazla kaç basamaklı olsun?";
constexpr std::string_view firstNumberDigits = "1. sayı en fazla kaç basamaklı olsun?";
constexpr std::string_view secondNumberDigits = "2. sayı en fazla kaç basamaklı olsun?";
constexpr std::string_view zerosWanted = "İşlemlerde sıfır bulunmasını ister misiniz?";
constexpr std::string_view remainderWanted = "Bölmede kalan olsun mu?";

// "En fazla kaç basamaklı olsun?" as most kinds ask it: 2 to 4 on A4, 2 to 9 on A5.
const NumberQuestion digitsUpToFour{mostDigits, {"2", "4"}, {2}, {4, 9}, {3, 4}};

const char* oneDigitSubtractionRefusal(const ColumnAnswers& answers) {
    // Without zeros the upper number lies in 2 … M − 1, which is empty for M = 2.
    if (!answers.yes && answers.numbers[0] < 3) {
        return "Sıfır istenmediğinde en büyük sayı en az 3 olmalıdır.";
    }
    return nullptr;
}

std::vector<ColumnKind> makeKinds() {
    const RuleWidth plusDigits{"+", RuleDigits::FirstAnswer, {22, 10}};
    const RuleWidth minusDigits{"-", RuleDigits::FirstAnswer, {22, 10}};
    const RuleWidth timesDigits{"x", RuleDigits::FirstAnswer, {22, 10}};
    return {
        {"Toplama",
         "Tek Basamaklı Sayılarla",
         {{largestNumber, {"9"}, {3}, {9}, {9}}},
         zerosWanted,
         oneDigitAddition,
         RuleWidth{"+", RuleDigits::None, {30, 20}}},
        {"Toplama", "Eldesiz Toplama", {digitsUpToFour}, {}, additionWithoutCarry, plusDigits},
        {"Toplama",
         "Eldeli Toplama (Basit)",
         {},
         {},
         simpleCarryAddition,
         RuleWidth{"+", RuleDigits::None, {40, 30}}},
        {"Toplama",
         "Eldeli sayılarla karışık",
         {{mostDigits, {"2", "4"}, {2}, {6, 9}, {3, 4}}},
         {},
         mixedAddition,
         plusDigits},

        {"Çıkarma",
         "Tek Basamaklı Sayılarla",
         {{largestNumber, {"9"}, {2}, {9}, {9}}},
         zerosWanted,
         oneDigitSubtraction,
         RuleWidth{"-", RuleDigits::None, {30, 25}},
         oneDigitSubtractionRefusal},
        {"Çıkarma",
         "20'den küçük sayılar ile",
         {},
         {},
         teenSubtraction,
         RuleWidth{"-", RuleDigits::None, {40, 30}}},
        {"Çıkarma",
         "Onluk bozmadan çıkarma",
         {digitsUpToFour},
         {},
         subtractionWithoutBorrow,
         minusDigits},
        {"Çıkarma",
         "Onluk bozarak çıkarma",
         {digitsUpToFour},
         {},
         subtractionWithBorrow,
         minusDigits},

        {"Çarpma",
         "Tek Basamaklı Sayılarla",
         {{largestNumber, {"4"}, {2}, {9}, {4}}},
         {},
         oneDigitMultiplication,
         RuleWidth{"x", RuleDigits::None, {30, 25}}},
        {"Çarpma",
         "Çarpım tablosu",
         {{largestNumber, {"4"}, {2}, {9}, {4}}},
         {},
         multiplicationTable,
         RuleWidth{"x", RuleDigits::None, {30, 25}}},
        {"Çarpma", "Eldesiz çarpma", {digitsUpToFour}, {}, multiplicationWithoutCarry, timesDigits},
        {"Çarpma",
         "Tek basamaklı sayı ile eldeli",
         {{firstNumberDigits, {"2", "4"}, {2}, {4, 9}, {3, 4}},
          {"2. sayı en fazla kaç! olsun?", {"4"}, {2}, {9}, {4}}},
         {},
         multiplicationByOneDigit,
         timesDigits},
        {"Çarpma",
         "Çok basamaklı sayılarla basit",
         {{firstNumberDigits, {"3"}, {2}, {5}, {3}},
          {secondNumberDigits, {"2"}, {2}, {4}, {3}},
          {"En büyük rakam kaç olsun?", {"5"}, {2}, {9}, {5}}},
         {},
         multiDigitSmallDigits,
         RuleWidth{"x", RuleDigits::LargerOfFirstTwo, {22}}},
        {"Çarpma",
         "Çok basamaklı sayılarla eldeli",
         {{firstNumberDigits, {"3", "4"}, {2}, {5, 9}, {3, 4}},
          {secondNumberDigits, {"2"}, {2}, {4, 9}, {3, 4}}},
         {},
         multiDigitMultiplication,
         RuleWidth{"x", RuleDigits::LargerOfFirstTwo, {22, 10}}},

        {"Bölme",
         "Temel bölme (2-3. sınıf)",
         {{"Bölen sayı en fazla kaç olsun?", {"4"}, {2}, {9}, {4}},
          {"Bölmenin sonucu (bölüm) en fazla kaç olsun?", {"4"}, {2}, {9}, {4}}},
         remainderWanted,
         basicDivision,
         std::nullopt},
        {"Bölme",
         "İleri seviye bölme (3-4-5. sınıf)",
         {{"Bölünen en fazla kaç basamaklı olsun?", {"2", "4"}, {2}, {6, 9}, {2, 4}},
          {"Bölen en fazla kaç basamaklı olsun?", {"1"}, {1}, {4, 9}, {2}}},
         remainderWanted,
         advancedDivision,
         std::nullopt},
    };
}

} // namespace

const std::vector<ColumnKind>& columnKinds() {
    static const std::vector<ColumnKind> kinds = makeKinds();
    return kinds;
}

const std::vector<std::string>& columnOperationTexts() {
    static const std::vector<std::string> operations = {"Toplama", "Çıkarma", "Çarpma", "Bölme"};
    return operations;
}

std::vector<std::string> columnKindTexts(std::string_view operation) {
    std::vector<std::string> texts;
    for (const ColumnKind& kind : columnKinds()) {
        if (kind.operation == operation) {
            texts.emplace_back(kind.kind);
        }
    }
    return texts;
}

const ColumnKind* findColumnKind(std::string_view operation, std::string_view kind) {
    for (const ColumnKind& entry : columnKinds()) {
        if (entry.operation == operation && entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}
