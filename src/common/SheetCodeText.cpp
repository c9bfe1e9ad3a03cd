// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SheetCodeText.h"

#include "common/Text.h"

#include <array>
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

// What a word processor or a web page may put between the groups in place of '-' or a blank:
// en dash, em dash and no-break space, as UTF-8.
constexpr std::array<std::string_view, 5> separators = {" ", "-", "\u2013", "\u2014", "\u00A0"};

// The length of the separator that starts typed[at], 0 for none.
std::size_t separatorAt(std::string_view typed, std::size_t at) {
    for (const std::string_view separator : separators) {
        if (typed.substr(at).starts_with(separator)) {
            return separator.size();
        }
    }
    return 0;
}

// The value of one typed character, -1 for anything that is no symbol. Only ASCII letters are
// raised, so that no locale turns "i" into "İ".
int symbolValue(char typed) {
    const char upper = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    const std::size_t at = alphabet.find(upper);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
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

bool weightedCheckHolds(const std::vector<int>& symbols) {
    return symbols.size() == symbolCount && weightedSum(symbols) == 0;
}

std::string groupedText(const std::vector<int>& symbols) {
    std::string text;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % groupSize == 0) {
            text += '-';
        }
        text += alphabet.at(static_cast<std::size_t>(symbols[i]));
    }
    return text;
}

std::string codeText(const std::vector<int>& dataDigits) {
    if (dataDigits.size() != dataSymbolCount) {
        throw std::logic_error("a sheet code has 19 data symbols");
    }
    std::vector<int> digits = dataDigits;
    digits.push_back(checkDigit(dataDigits));
    return groupedText(digits);
}

std::vector<int> typedSymbols(std::string_view typed) {
    if (typed.size() > longestTypedText) {
        throw SheetCodeError("Kâğıt kodu çok uzun: kod 24 karakterdir.");
    }
    std::vector<int> symbols;
    for (std::size_t i = 0; i < typed.size();) {
        if (const std::size_t skipped = separatorAt(typed, i); skipped > 0) {
            i += skipped;
            continue;
        }
        const int value = symbolValue(typed[i]);
        if (value < 0) {
            std::string message = "Kâğıt kodunda geçersiz karakter: ";
            message += '\'';
            message += shownCharacter(typed, i);
            message += '\'';
            message += " (kodda 0, O, 1, I ve L yoktur).";
            throw SheetCodeError(message);
        }
        symbols.push_back(value);
        ++i;
    }
    if (symbols.empty()) {
        throw SheetCodeError("Kâğıt kodu boş.");
    }
    return symbols;
}

std::vector<int> typedDigits(std::string_view typed) {
    std::vector<int> digits = typedSymbols(typed);
    if (digits.size() != symbolCount) {
        std::string message = "Kâğıt kodu 20 karakterdir; yazılan: ";
        message += decimal(static_cast<long long>(digits.size()));
        message += " karakter.";
        throw SheetCodeError(message);
    }
    if (!weightedCheckHolds(digits)) {
        throw SheetCodeError("Kâğıt kodu yanlış yazılmış: denetim karakteri tutmuyor.");
    }
    digits.pop_back();
    return digits;
}

} // namespace sheet_code_text
