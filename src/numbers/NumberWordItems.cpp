#include "common/Random.h"
#include "numbers/NumberGenerators.h"
#include "numbers/NumberSheet.h"
#include "numbers/NumberWords.h"

#include <string>

namespace {

// A second draw replaces every non-zero first draw, so zeros come up about twice as often.
int drawWordDigit(Random& random) {
    int digit = random.RandomBelow(10);
    if (digit != 0) {
        digit = random.RandomBelow(10);
    }
    return digit;
}

// One three-digit group, highest place first, with its group name; the digits are drawn
// ones first and always all three, whatever the rules then leave out.
std::string groupWords(Random& random, int group, int groupCount, int digits, int item) {
    const int onesDigit = drawWordDigit(random);
    std::string_view onesWord = number_words::ones[static_cast<std::size_t>(onesDigit)];
    std::string_view tensWord = number_words::tens[static_cast<std::size_t>(drawWordDigit(random))];
    std::string_view hundredsWord =
        number_words::hundreds[static_cast<std::size_t>(drawWordDigit(random))];
    if (group == groupCount && digits % 3 == 1) {
        tensWord = {};
        hundredsWord = {};
    }
    if (group == groupCount && digits % 3 == 2) {
        hundredsWord = {};
    }
    // The last row of each column ends in a one-digit units group for 5 and 6 digits.
    if ((item == 24 || item == 48) && (digits == 5 || digits == 6) && group == 1) {
        tensWord = {};
        hundredsWord = {};
    }
    // A thousands group of exactly one reads "bin" alone, never "bir bin".
    if (group == 2 && hundredsWord.empty() && tensWord.empty() && onesDigit == 1) {
        onesWord = {};
    }
    std::string words;
    words += hundredsWord;
    words += tensWord;
    words += onesWord;
    words += number_words::groupNames[static_cast<std::size_t>(group)];
    return words;
}

} // namespace

void MakeNumberWordItems(NumberSheet& sheet, Dialogs& dialogs, Random& random) {
    const int digits = sheet.ReadDigitCount(dialogs);
    const int groupCount = digits <= 3 ? 1 : (digits - 1) / 3 + 1;
    for (int item = 1; item <= NumberSheet::itemCount; ++item) {
        std::string text;
        for (int group = groupCount; group >= 1; --group) {
            text += groupWords(random, group, groupCount, digits, item);
            if (text.empty()) {
                text = number_words::zero;
            }
        }
        sheet.StoreItem(item, text);
    }
    // Millions do not fit a column on one line: the left cells then span the page.
    sheet.SetLeftColumnWidth(groupCount == 3 ? 1000 : 330);
    sheet.SetSheetTitle("Aşağıdaki sayıları rakamla yazınız.");
}
