// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SheetCodeText.h"

#include "common/Text.h"

#include <stdexcept>

namespace sheet_code_text {

namespace {

// The weights run from 20 down to 1, all nonzero and neighbours one apart modulo 31, so the
// check symbol, with weight 1, makes the weighted sum 0.
int weightedSum(const std::vector<int>& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        sum = (sum + static_cast<int>(symbolCount - i) * digits[i]) % base;
    }
    return sum;
}

// The value of one typed character, -1 for a blank or a dash, -2 for anything else. Only
// ASCII letters are raised, so that no locale turns "i" into "İ".
int symbolValue(char typed) {
    if (typed == ' ' || typed == '-') {
        return -1;
    }
    const char upper = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    const std::size_t at = alphabet.find(upper);
    return at == std::string_view::npos ? -2 : static_cast<int>(at);
}

// The character at typed[at] as a message shows it: a whole UTF-8 letter such as "ı", or
// \xHH for a byte that starts none.
std::string shownCharacter(std::string_view typed, std::size_t at) {
    std::size_t end = at;
    if (!decodeUtf8(typed, end)) {
        end = at + 1;
    }
    return shownText(typed.substr(at, end - at));
}

} // namespace

int checkDigit(const std::vector<int>& dataDigits) {
    return (base - weightedSum(dataDigits)) % base;
}

std::string codeText(const std::vector<int>& dataDigits) {
    if (dataDigits.size() != dataSymbolCount) {
        throw std::logic_error("a sheet code has 19 data symbols");
    }
    std::vector<int> digits = dataDigits;
    digits.push_back(checkDigit(dataDigits));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % groupSize == 0) {
            text += '-';
        }
        text += alphabet.at(static_cast<std::size_t>(digits[i]));
    }
    return text;
}

std::vector<int> typedDigits(std::string_view typed) {
    if (typed.size() > longestTypedText) {
        throw SheetCodeError("Kâğıt kodu çok uzun: kod 20 karakterdir.");
    }
    std::vector<int> digits;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const int value = symbolValue(typed[i]);
        if (value == -2) {
            std::string message = "Kâğıt kodunda geçersiz karakter: ";
            message += '\'';
            message += shownCharacter(typed, i);
            message += '\'';
            message += " (kodda 0, O, 1, I ve L yoktur).";
            throw SheetCodeError(message);
        }
        if (value >= 0) {
            digits.push_back(value);
        }
    }
    if (digits.empty()) {
        throw SheetCodeError("Kâğıt kodu boş.");
    }
    if (digits.size() != symbolCount) {
        std::string message = "Kâğıt kodu 20 karakterdir; yazılan: ";
        message += decimal(static_cast<long long>(digits.size()));
        message += " karakter.";
        throw SheetCodeError(message);
    }
    if (weightedSum(digits) != 0) {
        throw SheetCodeError("Kâğıt kodu yanlış yazılmış: denetim karakteri tutmuyor.");
    }
    digits.pop_back();
    return digits;
}

} // namespace sheet_code_text
