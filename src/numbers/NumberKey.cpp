// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberKey.h"

#include "common/Text.h"
#include "numbers/NumberWords.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// Group names from the thousands up; the sheets stop at millions, the text sheets at trillions.
constexpr std::array<std::string_view, 5> groupWords = {"", "bin", "milyon", "milyar", "trilyon"};

// The blank goes in front of a word, and only when the text already holds something, so callers
// need no trimming. An empty word, such as the name of the lowest group, adds nothing.
void appendWord(std::string& text, std::string_view word) {
    if (word.empty()) {
        return;
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += word;
}

// The words of 1 … 999, each followed by nothing: "dokuz yüz", "on bir".
std::string groupInWords(int value) {
    std::string text;
    const int hundreds = value / 100;
    // A single hundred is plain "yüz" without "bir"; from two on the digit's word comes first, as
    // in "dokuz yüz" for 900.
    if (hundreds == 1) {
        appendWord(text, "yüz");
    } else if (hundreds > 1) {
        appendWord(text, number_words::ones[static_cast<std::size_t>(hundreds)]);
        appendWord(text, "yüz");
    }
    std::string_view tens = number_words::tens[static_cast<std::size_t>(value / 10 % 10)];
    // The last character of a tens entry is its own blank, cut here because appendWord sets the
    // blanks. The size check keeps an empty entry from wrapping below zero.
    appendWord(text, tens.substr(0, tens.size() > 0 ? tens.size() - 1 : 0));
    appendWord(text, number_words::ones[static_cast<std::size_t>(value % 10)]);
    return text;
}

// The views point into the text and must not outlive it. A blank at the front is dropped without
// storing a word, so runs of blanks give no empty entries.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        if (blank != 0) {
            words.push_back(text.substr(0, blank));
        }
        if (blank == std::string_view::npos) {
            break;
        }
        text.remove_prefix(blank + 1);
    }
    return words;
}

// The index of the matching entry is the digit itself, so a caller matching tens multiplies it by
// 10. Entry 0 is left out of the search, and an entry's trailing blank is ignored.
std::optional<int> digitOf(std::string_view word, const auto& table) {
    for (std::size_t digit = 1; digit < table.size(); ++digit) {
        std::string_view entry = table[digit];
        if (!entry.empty() && entry.back() == ' ') {
            entry.remove_suffix(1);
        }
        if (entry == word) {
            return int(digit);
        }
    }
    return std::nullopt;
}

// Every character other than a digit ends a number, so "45.....54" gives 45 and 54. The check
// after the loop stores a number that runs to the end of the text.
std::vector<long long> numbersIn(std::string_view text) {
    std::vector<long long> values;
    long long value = 0;
    bool inNumber = false;
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9') {
            value = value * 10 + (ch - '0');
            inNumber = true;
        } else if (inNumber) {
            values.push_back(value);
            value = 0;
            inNumber = false;
        }
    }
    if (inNumber) {
        values.push_back(value);
    }
    return values;
}

std::string joined(const std::vector<long long>& values) {
    std::string text;
    for (const long long value : values) {
        if (!text.empty()) {
            text += ", ";
        }
        text += decimal(value);
    }
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The power of ten that a rounding item's place name stands for, as the pupil reads it.
int roundingPlace(std::string_view item) {
    // The brackets are needed: without them "binler" would also be found inside "onbinler" and
    // "yüzbinler", and the first match wins.
    constexpr std::array<std::pair<std::string_view, int>, 5> places = {
        {{"(onlar)", 1}, {"(yüzler)", 2}, {"(binler)", 3}, {"(onbinler)", 4}, {"(yüzbinler)", 5}}};
    for (const auto& [name, place] : places) {
        if (contains(item, name)) {
            return place;
        }
    }
    return 0;
}

long long roundedHalfUp(long long value, int place) {
    long long unit = 1;
    for (int i = 0; i < place; ++i) {
        unit *= 10;
    }
    // Half a unit is added before the integer division cuts the rest: to hundreds, 250 becomes 300
    // / 100 * 100 = 300, while 249 becomes 299 / 100 * 100 = 200. At place 0 the unit is 1 and the
    // value stays as it is.
    return (value + unit / 2) / unit * unit;
}

} // namespace

std::string numberInWords(long long value) {
    if (value == 0) {
        return std::string(number_words::zero);
    }
    std::vector<int> groups;
    // Groups of three digits, lowest first, so a group's index is also that of its name in
    // groupWords: 1001900 gives 900, 1, 1. Five names allow at most five groups.
    for (long long rest = value; rest > 0; rest /= 1000) {
        groups.push_back(int(rest % 1000));
    }
    std::string text;
    for (std::size_t g = groups.size(); g-- > 0;) {
        const int group = groups[g];
        if (group == 0) {
            continue;
        }
        // One thousand is "bin", never "bir bin"; the higher groups keep their "bir".
        if (!(g == 1 && group == 1)) {
            appendWord(text, groupInWords(group));
        }
        appendWord(text, groupWords[g]);
    }
    return text;
}

std::optional<long long> numberFromWords(std::string_view text) {
    long long total = 0;
    long long group = 0; // the group being read, before its name
    bool groupHasWords = false;
    for (const std::string_view word : wordsOf(text)) {
        if (word == number_words::zero) {
            continue;
        }
        if (word == "yüz") {
            // With no digit before it "yüz" is 100; otherwise it multiplies what the group holds,
            // so "dokuz yüz" is 9 * 100.
            group = (group == 0 ? 1 : group) * 100;
            groupHasWords = true;
        } else if (const auto ones = digitOf(word, number_words::ones)) {
            group += *ones;
            groupHasWords = true;
        } else if (const auto tens = digitOf(word, number_words::tens)) {
            group += *tens * 10;
            groupHasWords = true;
        } else if (const auto named = std::find(groupWords.begin() + 1, groupWords.end(), word);
                   named != groupWords.end()) {
            long long scale = 1;
            for (auto it = groupWords.begin(); it != named; ++it) {
                scale *= 1000;
            }
            // A group name with no words before it counts once: in "bin dokuz yüz" the "bin" adds
            // 1 * 1000, the group then collects 900, and the return joins them to 1900.
            total += (groupHasWords ? group : 1) * scale;
            group = 0;
            groupHasWords = false;
        } else {
            return std::nullopt;
        }
    }
    return total + group;
}

// The result is a view into the argument: "  9-) 45" gives "45", and a text without the mark comes
// back whole.
std::string_view bareItemText(std::string_view numberedItem) {
    const std::size_t mark = numberedItem.find("-) ");
    return mark == std::string_view::npos ? numberedItem : numberedItem.substr(mark + 3);
}

std::string numberItemAnswer(std::string_view kind, std::string_view title, std::string_view item) {
    if (item.empty()) {
        return {};
    }
    const std::vector<long long> values = numbersIn(item);
    if (kind == "Sayı Okuma") {
        return values.empty() ? std::string() : numberInWords(values.front());
    }
    if (kind == "Sayı Yazma") {
        const std::optional<long long> value = numberFromWords(item);
        return value ? decimal(*value) : std::string();
    }
    // An item without exactly two numbers matches none of the later kinds either and ends with the
    // empty answer.
    if (kind == "Karşılaştırma" && values.size() == 2) {
        return values[0] < values[1] ? "<" : values[0] > values[1] ? ">" : "=";
    }
    if (kind == "Sıralama") {
        std::vector<long long> ordered = values;
        // Ascending order is the default; only this phrase in the instruction line turns it round.
        if (contains(title, "büyükten küçüğe")) {
            std::sort(ordered.begin(), ordered.end(), std::greater<>());
        } else {
            std::sort(ordered.begin(), ordered.end());
        }
        return joined(ordered);
    }
    if (kind == "Tek ve Çift Sayılar") {
        // The remainder to keep: 0 when the instruction line asks for the even numbers, otherwise
        // 1, so 12, 7, 30 gives "12, 30" or "7".
        const long long wanted = contains(title, "çift olanları") ? 0 : 1;
        std::vector<long long> marked;
        std::copy_if(values.begin(), values.end(), std::back_inserter(marked),
                     [wanted](long long v) { return v % 2 == wanted; });
        return joined(marked);
    }
    if (kind == "Sayı Yuvarlama" && !values.empty()) {
        return decimal(roundedHalfUp(values.front(), roundingPlace(item)));
    }
    return {};
}
