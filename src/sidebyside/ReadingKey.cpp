// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the number reading kinds (501, 502): the number as written, " = " and how it
// is read in Turkish words.
#include "numbers/NumberKey.h"
#include "sidebyside/KeyAnswers.h"

#include <algorithm>
#include <array>

namespace sidebyside_key {

namespace {

// The words cover up to 15 digits; a longer number is not read.
constexpr std::size_t mostWholeDigits = 15;

// The place of a fraction's last digit, by the number of its digits: "yüzde" for two.
constexpr std::array<std::string_view, 7> fractionPlaces = {
    "", "onda", "yüzde", "binde", "on binde", "yüz binde", "milyonda"};

bool isNumber(std::string_view digits, std::size_t mostDigits) {
    return !digits.empty() && digits.size() <= mostDigits &&
           std::all_of(digits.begin(), digits.end(),
                       [](char ch) { return ch >= '0' && ch <= '9'; });
}

long long valueOf(std::string_view digits) {
    long long value = 0;
    for (const char ch : digits) {
        value = value * 10 + (ch - '0');
    }
    return value;
}

std::string readingLine(std::string_view line, const std::string& words) {
    std::string key(line);
    key += " = ";
    key += words;
    return key;
}

} // namespace

std::string naturalReadingKey(std::string_view line) {
    if (!isNumber(line, mostWholeDigits)) {
        return {};
    }
    return readingLine(line, numberInWords(valueOf(line)));
}

std::string decimalReadingKey(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
        return {};
    }
    const std::string_view whole = line.substr(0, comma);
    const std::string_view fraction = line.substr(comma + 1);
    if (!isNumber(whole, mostWholeDigits) || !isNumber(fraction, fractionPlaces.size() - 1)) {
        return {};
    }
    std::string words = numberInWords(valueOf(whole));
    words += " tam ";
    words += fractionPlaces[fraction.size()];
    words += ' ';
    words += numberInWords(valueOf(fraction));
    return readingLine(line, words);
}

} // namespace sidebyside_key
