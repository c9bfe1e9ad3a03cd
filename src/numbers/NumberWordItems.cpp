// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Random.h"
#include "numbers/NumberGenerators.h"
#include "numbers/NumberSheet.h"
#include "numbers/NumberWords.h"

namespace {

// A second draw replaces every non-zero first draw, so zeros come up about twice as often.
int drawWordDigit(Random& random) {
    int digit = random.RandomBelow(10);
    if (digit != 0) {
        digit = random.RandomBelow(10);
    }
    return digit;
}

std::string_view word(const std::array<std::string_view, 10>& table, int digit) {
    return table[static_cast<std::size_t>(digit)];
}

// One group's words and name; group counts from 1 (units) at the right.
std::string groupWords(const GroupDigits& digits, int group, int groupCount, int digitCount,
                       int item) {
    std::string_view onesWord = word(number_words::ones, digits.ones);
    std::string_view tensWord = word(number_words::tens, digits.tens);
    std::string_view hundredsWord = word(number_words::hundreds, digits.hundreds);
    if (group == groupCount && digitCount % 3 == 1) {
        tensWord = {};
        hundredsWord = {};
    }
    if (group == groupCount && digitCount % 3 == 2) {
        hundredsWord = {};
    }
    // The last row of each column ends in a one-digit units group for 5 and 6 digits.
    if ((item == 24 || item == 48) && (digitCount == 5 || digitCount == 6) && group == 1) {
        tensWord = {};
        hundredsWord = {};
    }
    // A thousands group of exactly one reads "bin" alone, never "bir bin".
    if (group == 2 && hundredsWord.empty() && tensWord.empty() && digits.ones == 1) {
        onesWord = {};
    }
    // A millions group of zeros reads "bir milyon": "milyon" cannot stand alone, and a group
    // name alone already counts one of its group.
    if (group == 3 && hundredsWord.empty() && tensWord.empty() && onesWord.empty()) {
        onesWord = word(number_words::ones, 1);
    }
    std::string words;
    words += hundredsWord;
    words += tensWord;
    words += onesWord;
    words += number_words::groupNames[static_cast<std::size_t>(group)];
    return words;
}

int groupCountOf(int digitCount) {
    return digitCount <= 3 ? 1 : (digitCount - 1) / 3 + 1;
}

} // namespace

std::string numberWordText(const std::vector<GroupDigits>& groups, int digitCount, int item) {
    const int groupCount = static_cast<int>(groups.size());
    std::string text;
    for (int group = groupCount; group >= 1; --group) {
        text += groupWords(groups[static_cast<std::size_t>(groupCount - group)], group, groupCount,
                           digitCount, item);
        if (text.empty()) {
            text = number_words::zero;
        }
    }
    return text;
}

void MakeNumberWordItems(NumberSheet& sheet, Dialogs& dialogs, Random& random) {
    const int digitCount = sheet.ReadDigitCount(dialogs);
    const int groupCount = groupCountOf(digitCount);
    for (int item = 1; item <= NumberSheet::itemCount; ++item) {
        std::vector<GroupDigits> groups;
        for (int group = groupCount; group >= 1; --group) {
            // Ones first, then tens, then hundreds, all three whatever the rules keep.
            GroupDigits digits;
            digits.ones = drawWordDigit(random);
            digits.tens = drawWordDigit(random);
            digits.hundreds = drawWordDigit(random);
            groups.push_back(digits);
        }
        sheet.StoreItem(item, numberWordText(groups, digitCount, item));
    }
    // Millions do not fit a column on one line: the left cells then span the page.
    sheet.SetLeftColumnWidth(groupCount == 3 ? 1000 : 330);
    sheet.SetSheetTitle("Aşağıdaki sayıları rakamla yazınız.");
}
