// SPDX-License-Identifier: GPL-3.0-or-later
// How a sheet code is written on paper and read back: symbols of an alphabet without
// look-alikes, shown in groups of four ("K7QX-ABCD-…"), and the frame of the codes that
// release 2.06 printed: 20 symbols, the last a weighted check symbol. It knows nothing of what
// the symbols hold: that is the mixed-radix number of SheetCode. Newer codes have their own
// frame (SheetCodeFrame).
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

// No 0/O, 1/I/L: 31 symbols, a prime, so that the symbols' values form a field: the weighted
// check of 2.06's codes and the Reed–Solomon checks of today's (ReedSolomon31) rest on it.
inline constexpr std::string_view alphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int base = 31;
// The frame of release 2.06's codes.
inline constexpr std::size_t symbolCount = 20;
inline constexpr std::size_t dataSymbolCount = symbolCount - 1;
inline constexpr std::size_t groupSize = 4;
// Longer typed texts are refused before they are looked at.
inline constexpr std::size_t longestTypedText = 96;

// The symbols of a typed code (0 … 30 each). Blanks, '-', en and em dashes and no-break
// spaces are skipped, lower case is read as upper case; anything else, an empty text or one
// past longestTypedText throws SheetCodeError.
std::vector<int> typedSymbols(std::string_view typed);

// The symbols in groups of four joined by "-".
std::string groupedText(const std::vector<int>& symbols);

// Whether the weighted check of release 2.06's codes holds for the 20 symbols.
bool weightedCheckHolds(const std::vector<int>& symbols);

// The check symbol's value for the data digits (0 … 30 each, the first written first).
int checkDigit(const std::vector<int>& dataDigits);

// A code as release 2.06 printed it: the 19 data digits then the check symbol, grouped.
std::string codeText(const std::vector<int>& dataDigits);

// The 19 data digits of a typed code of release 2.06 (read as typedSymbols reads); a wrong
// length or a wrong check symbol throws SheetCodeError.
std::vector<int> typedDigits(std::string_view typed);

} // namespace sheet_code_text
