// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnKinds.h"

#include "common/Text.h"

#include "column/ColumnGenerators.h"

#include <algorithm>

// Holds the catalogue of column arithmetic kinds: what each one asks, which generator draws it,
// and how wide the rule under its numbers is. Typed answers pass through answerValue to become
// numbers within the question's range; those numbers then feed both the kind's draw function and
// RuleWidth::width. The lookups at the end list an operation's kinds and find one by its texts.
// The table's order and its texts both serve as identifiers, so changing either affects more than
// what is displayed.
int NumberQuestion::answerValue(const std::string& typed, ColumnPage page) const {
    const int value = StrToInt(typed);
    // Both bounds are allowed values. An answer outside them is replaced by the fallback, not
    // moved to the nearest bound: where a digit count may be 2 to 4 on A4 with fallback 3, a typed
    // 7 becomes 3, while A5 accepts the 7.
    return value < lowest[page] || value > highest[page] ? fallback[page] : value;
}

// Works from the largest digit count the answers allow, not from the numbers drawn, so all
// problems of a sheet get the same rule width.
int RuleWidth::width(const ColumnAnswers& answers, ColumnPage page) const {
    int count = 0;
    switch (digits) {
    // For kinds whose numbers have a fixed size, or whose first answer is a largest value and not
    // a digit count; the constant alone sets the width.
    case RuleDigits::None:
        break;
    case RuleDigits::FirstAnswer:
        count = answers.numbers[0];
        break;
    case RuleDigits::LargerOfFirstTwo:
        // The generators of these kinds put the larger number on top whichever question it came
        // from, so the rule has to suit the longer of the two.
        count = std::max(answers.numbers[0], answers.numbers[1]);
        break;
    }
    // Ten units for each digit on top of the page's constant: with a constant of 22 on A4 and 10
    // on A5, three digits give 52 and 40.
    return constant[page] + 10 * count;
}

namespace {

using namespace column_draw;

// Prompts shared by several kinds are kept here so that their wording stays the same. This one
// asks for a value, the next three for a number of digits, which decides whether a rule width may
// be derived from the answer.
constexpr std::string_view largestNumber = "En büyük sayı kaç olsun?";
constexpr std::string_view mostDigits = "En fazla kaç basamaklı olsun?";
constexpr std::string_view firstNumberDigits = "1. sayı en fazla kaç basamaklı olsun?";
constexpr std::string_view secondNumberDigits = "2. sayı en fazla kaç basamaklı olsun?";
constexpr std::string_view zerosWanted = "İşlemlerde sıfır bulunmasını ister misiniz?";
constexpr std::string_view remainderWanted = "Bölmede kalan olsun mu?";

// "En fazla kaç basamaklı olsun?" as most kinds ask it: 2 to 4 on A4, 2 to 9 on A5.
const NumberQuestion digitsUpToFour{.prompt = mostDigits,
                                    .defaultText = {"2", "4"},
                                    .lowest = {2},
                                    .highest = {4, 9},
                                    .fallback = {3, 4}};

// Returns the message to show when the answers leave nothing to draw, or null when the draw can go
// ahead. It has to be asked before oneDigitSubtraction runs, because each answer can be within its
// own range and only their combination fails. M = 3 without zeros still works: the upper number is
// then 2 and the lower 1 or 2.
const char* oneDigitSubtractionRefusal(const ColumnAnswers& answers) {
    // Without zeros the upper number lies in 2 … M − 1, which is empty for M = 2.
    if (!answers.yes && answers.numbers[0] < 3) {
        return "Sıfır istenmediğinde en büyük sayı en az 3 olmalıdır.";
    }
    return nullptr;
}

// Printed sheet codes name a kind by its place among its operation's kinds
// (sheet/SheetCodeLayout.h): append only, a new kind after the last one of its operation; never
// insert, remove or reorder one, nor change what a kind asks.
std::vector<ColumnKind> makeKinds() {
    // These three widths read the first answer as a digit count, so they suit only kinds whose
    // first question asks for one. In the sums and differences that use them the lower number is
    // never longer than the upper.
    const RuleWidth plusDigits{
        .sign = "+", .digits = RuleDigits::FirstAnswer, .constant = {22, 10}};
    const RuleWidth minusDigits{
        .sign = "-", .digits = RuleDigits::FirstAnswer, .constant = {22, 10}};
    // Used where the multiplier is a single digit, so the multiplicand alone decides the width.
    const RuleWidth timesDigits{
        .sign = "x", .digits = RuleDigits::FirstAnswer, .constant = {22, 10}};
    // The questions' order is a contract with the draw function, which reads answers.numbers by
    // position: multiDigitSmallDigits takes the two lengths from 0 and 1 and the largest digit
    // from 2. The ranges protect the generators too: a lowest value of 2 keeps draws such as
    // RandomBelow(m - 1) from being empty, and a highest of 9 digits keeps powerOfTen within an
    // int. The yes/no question appears just for the kinds whose draw reads answers.yes. Divisions
    // have no rule width.
    return {
        {.operation = "Toplama",
         .kind = "Tek Basamaklı Sayılarla",
         .questions = {{.prompt = largestNumber,
                        .defaultText = {"9"},
                        .lowest = {3},
                        .highest = {9},
                        .fallback = {9}}},
         .yesNoQuestion = zerosWanted,
         .draw = oneDigitAddition,
         .rule = RuleWidth{.sign = "+", .digits = RuleDigits::None, .constant = {30, 20}}},
        {.operation = "Toplama",
         .kind = "Eldesiz Toplama",
         .questions = {digitsUpToFour},
         .yesNoQuestion = {},
         .draw = additionWithoutCarry,
         .rule = plusDigits},
        {.operation = "Toplama",
         .kind = "Eldeli Toplama (Basit)",
         .questions = {},
         .yesNoQuestion = {},
         .draw = simpleCarryAddition,
         .rule = RuleWidth{.sign = "+", .digits = RuleDigits::None, .constant = {40, 30}}},
        {.operation = "Toplama",
         .kind = "Eldeli sayılarla karışık",
         .questions = {{.prompt = mostDigits,
                        .defaultText = {"2", "4"},
                        .lowest = {2},
                        .highest = {6, 9},
                        .fallback = {3, 4}}},
         .yesNoQuestion = {},
         .draw = mixedAddition,
         .rule = plusDigits},

        {.operation = "Çıkarma",
         .kind = "Tek Basamaklı Sayılarla",
         .questions = {{.prompt = largestNumber,
                        .defaultText = {"9"},
                        .lowest = {2},
                        .highest = {9},
                        .fallback = {9}}},
         .yesNoQuestion = zerosWanted,
         .draw = oneDigitSubtraction,
         .rule = RuleWidth{.sign = "-", .digits = RuleDigits::None, .constant = {30, 25}},
         .refusal = oneDigitSubtractionRefusal},
        {.operation = "Çıkarma",
         .kind = "20'den küçük sayılar ile",
         .questions = {},
         .yesNoQuestion = {},
         .draw = teenSubtraction,
         .rule = RuleWidth{.sign = "-", .digits = RuleDigits::None, .constant = {40, 30}}},
        {.operation = "Çıkarma",
         .kind = "Onluk bozmadan çıkarma",
         .questions = {digitsUpToFour},
         .yesNoQuestion = {},
         .draw = subtractionWithoutBorrow,
         .rule = minusDigits},
        {.operation = "Çıkarma",
         .kind = "Onluk bozarak çıkarma",
         .questions = {digitsUpToFour},
         .yesNoQuestion = {},
         .draw = subtractionWithBorrow,
         .rule = minusDigits},

        {.operation = "Çarpma",
         .kind = "Tek Basamaklı Sayılarla",
         .questions = {{.prompt = largestNumber,
                        .defaultText = {"4"},
                        .lowest = {2},
                        .highest = {9},
                        .fallback = {4}}},
         .yesNoQuestion = {},
         .draw = oneDigitMultiplication,
         .rule = RuleWidth{.sign = "x", .digits = RuleDigits::None, .constant = {30, 25}}},
        {.operation = "Çarpma",
         .kind = "Çarpım tablosu",
         .questions = {{.prompt = largestNumber,
                        .defaultText = {"4"},
                        .lowest = {2},
                        .highest = {9},
                        .fallback = {4}}},
         .yesNoQuestion = {},
         .draw = multiplicationTable,
         .rule = RuleWidth{.sign = "x", .digits = RuleDigits::None, .constant = {30, 25}}},
        {.operation = "Çarpma",
         .kind = "Eldesiz çarpma",
         .questions = {digitsUpToFour},
         .yesNoQuestion = {},
         .draw = multiplicationWithoutCarry,
         .rule = timesDigits},
        {.operation = "Çarpma",
         .kind = "Tek basamaklı sayı ile eldeli",
         .questions = {{.prompt = firstNumberDigits,
                        .defaultText = {"2", "4"},
                        .lowest = {2},
                        .highest = {4, 9},
                        .fallback = {3, 4}},
                       {.prompt = "2. sayı en fazla kaç! olsun?",
                        .defaultText = {"4"},
                        .lowest = {2},
                        .highest = {9},
                        .fallback = {4}}},
         .yesNoQuestion = {},
         .draw = multiplicationByOneDigit,
         .rule = timesDigits},
        {.operation = "Çarpma",
         .kind = "Çok basamaklı sayılarla basit",
         .questions = {{.prompt = firstNumberDigits,
                        .defaultText = {"3"},
                        .lowest = {2},
                        .highest = {5},
                        .fallback = {3}},
                       {.prompt = secondNumberDigits,
                        .defaultText = {"2"},
                        .lowest = {2},
                        .highest = {4},
                        .fallback = {3}},
                       {.prompt = "En büyük rakam kaç olsun?",
                        .defaultText = {"5"},
                        .lowest = {2},
                        .highest = {9},
                        .fallback = {5}}},
         .yesNoQuestion = {},
         .draw = multiDigitSmallDigits,
         .rule = RuleWidth{.sign = "x", .digits = RuleDigits::LargerOfFirstTwo, .constant = {22}}},
        {.operation = "Çarpma",
         .kind = "Çok basamaklı sayılarla eldeli",
         .questions = {{.prompt = firstNumberDigits,
                        .defaultText = {"3", "4"},
                        .lowest = {2},
                        .highest = {5, 9},
                        .fallback = {3, 4}},
                       {.prompt = secondNumberDigits,
                        .defaultText = {"2"},
                        .lowest = {2},
                        .highest = {4, 9},
                        .fallback = {3, 4}}},
         .yesNoQuestion = {},
         .draw = multiDigitMultiplication,
         .rule =
             RuleWidth{.sign = "x", .digits = RuleDigits::LargerOfFirstTwo, .constant = {22, 10}}},

        {.operation = "Bölme",
         .kind = "Temel bölme (2-3. sınıf)",
         .questions = {{.prompt = "Bölen sayı en fazla kaç olsun?",
                        .defaultText = {"4"},
                        .lowest = {2},
                        .highest = {9},
                        .fallback = {4}},
                       {.prompt = "Bölmenin sonucu (bölüm) en fazla kaç olsun?",
                        .defaultText = {"4"},
                        .lowest = {2},
                        .highest = {9},
                        .fallback = {4}}},
         .yesNoQuestion = remainderWanted,
         .draw = basicDivision,
         .rule = std::nullopt},
        {.operation = "Bölme",
         .kind = "İleri seviye bölme (3-4-5. sınıf)",
         .questions = {{.prompt = "Bölünen en fazla kaç basamaklı olsun?",
                        .defaultText = {"2", "4"},
                        .lowest = {2},
                        .highest = {6, 9},
                        .fallback = {2, 4}},
                       {.prompt = "Bölen en fazla kaç basamaklı olsun?",
                        .defaultText = {"1"},
                        .lowest = {1},
                        .highest = {4, 9},
                        .fallback = {2}}},
         .yesNoQuestion = remainderWanted,
         .draw = advancedDivision,
         .rule = std::nullopt},
    };
}

} // namespace

const std::vector<ColumnKind>& columnKinds() {
    // Built once, on the first call, and never changed afterwards, so references to the table and
    // pointers to its entries stay valid while the program runs.
    static const std::vector<ColumnKind> kinds = makeKinds();
    return kinds;
}

// Printed sheet codes name these by their place (sheet/SheetCodeLayout.h): append only, new
// ones at the end; never insert, remove or reorder one.
const std::vector<std::string>& columnOperationTexts() {
    // These texts must match the operation texts in makeKinds exactly, or the kinds of an
    // operation will not be found. columnOperation compares against the same words and treats any
    // text it does not know as addition, so a changed spelling there would give wrong answers
    // without an error.
    static const std::vector<std::string> operations = {"Toplama", "Çıkarma", "Çarpma", "Bölme"};
    return operations;
}

// Keeps the table's order, so a text's position in the list is the kind's place among its
// operation's kinds. An unknown operation gives an empty list.
std::vector<std::string> columnKindTexts(std::string_view operation) {
    std::vector<std::string> texts;
    for (const ColumnKind& kind : columnKinds()) {
        if (kind.operation == operation) {
            texts.emplace_back(kind.kind);
        }
    }
    return texts;
}

// Both texts are needed, because "Tek Basamaklı Sayılarla" occurs under addition, subtraction and
// multiplication with different questions and draws. The comparison is exact, including case and
// Turkish letters.
const ColumnKind* findColumnKind(std::string_view operation, std::string_view kind) {
    for (const ColumnKind& entry : columnKinds()) {
        if (entry.operation == operation && entry.kind == kind) {
            // Points into the shared table, so the caller must not delete it.
            return &entry;
        }
    }
    // Reached also when both texts exist but do not belong together, such as "Toplama" with
    // "Çarpım tablosu"; callers have to check for null.
    return nullptr;
}
