// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionWording.h"

#include "common/Random.h"
#include "common/Text.h"

const char* locativeSuffix(int denominator) {
    // Only the worded denominators 2 to 9 occur; üç, dört and beş end in a voiceless
    // consonant, altı and dokuz have a back vowel.
    if (denominator >= 3 && denominator <= 5) {
        return "'te ";
    }
    return denominator == 6 || denominator == 9 ? "'da " : "'de ";
}

std::string FractionWording(Random& random, int wholePart, int numerator, int denominator) {
    std::string text;
    if (wholePart != 0) {
        text += decimal(wholePart) + " tam ";
    }
    if (random.RandomBelow(2) == 1) {
        text += decimal(numerator) + " bölü " + decimal(denominator);
    } else {
        text += decimal(denominator) + locativeSuffix(denominator) + decimal(numerator);
    }
    return text;
}

std::string locativeFractionWording(int wholePart, int numerator, int denominator) {
    std::string text;
    if (wholePart != 0) {
        text += decimal(wholePart);
        text += " tam ";
    }
    text += decimal(denominator);
    text += locativeSuffix(denominator);
    text += decimal(numerator);
    return text;
}

namespace {

// A whole number of one to four digits at the front of the text, which it then drops.
std::optional<int> takeNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    return value;
}

bool takeText(std::string_view& text, std::string_view expected) {
    if (text.substr(0, expected.size()) != expected) {
        return false;
    }
    text.remove_prefix(expected.size());
    return true;
}

} // namespace

std::optional<WordedFraction> parseFractionWording(std::string_view text) {
    WordedFraction fraction;
    std::optional<int> first = takeNumber(text);
    if (first && takeText(text, " tam ")) {
        fraction.wholePart = *first;
        first = takeNumber(text);
    }
    if (!first) {
        return std::nullopt;
    }
    if (takeText(text, " bölü ")) {
        const std::optional<int> denominator = takeNumber(text);
        if (!denominator || !text.empty()) {
            return std::nullopt;
        }
        fraction.numerator = *first;
        fraction.denominator = *denominator;
        return fraction;
    }
    // The suffix: an apostrophe, two letters and a blank ("'de ", "'da ", "'te ").
    if (!takeText(text, "'") || text.size() < 3 || text[2] != ' ') {
        return std::nullopt;
    }
    text.remove_prefix(3);
    const std::optional<int> numerator = takeNumber(text);
    if (!numerator || !text.empty()) {
        return std::nullopt;
    }
    fraction.numerator = *numerator;
    fraction.denominator = *first;
    return fraction;
}
