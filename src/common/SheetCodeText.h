// SPDX-License-Identifier: GPL-3.0-or-later
// How a sheet code is written on paper and read back: 20 symbols of an alphabet without
// look-alikes, the last a check symbol, shown in groups of four ("K7QX-ABCD-…"). It knows
// nothing of what the symbols hold: that is the mixed-radix number of SheetCode.
#pragma once

#include "common/Errors.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A typed code that does not decode; the message is one Turkish line for the teacher.
class SheetCodeError : public KalemtasError {
public:
    using KalemtasError::KalemtasError;
};

namespace sheet_code_text {

// No 0/O, 1/I/L: 31 symbols, a prime, so that the weighted check sum catches every single
// changed symbol and every swap of two neighbours.
inline constexpr std::string_view alphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int base = 31;
inline constexpr std::size_t symbolCount = 20;
inline constexpr std::size_t dataSymbolCount = symbolCount - 1;
inline constexpr std::size_t groupSize = 4;
// Longer typed texts are refused before they are looked at.
inline constexpr std::size_t longestTypedText = 64;

// The check symbol's value for the data digits (0 … 30 each, the first written first).
int checkDigit(const std::vector<int>& dataDigits);

// The printed form: data digits then the check symbol, in groups of four joined by "-".
std::string codeText(const std::vector<int>& dataDigits);

// The data digits of a typed code. Blanks and dashes are skipped, lower case is read as
// upper case; anything else, a wrong length or a wrong check symbol throws SheetCodeError.
std::vector<int> typedDigits(std::string_view typed);

} // namespace sheet_code_text
