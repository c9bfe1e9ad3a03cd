// SPDX-License-Identifier: GPL-3.0-or-later
// Two Reed–Solomon check symbols over the field of 31 elements (the 31 symbols of a sheet
// code): a word of up to 30 symbols whose two checks hold differs from every other such word
// in at least three places, so any one or two wrong symbols, and any swap of two neighbours,
// make the checks fail.
#pragma once

#include <cstddef>
#include <vector>

namespace reed_solomon_31 {

// The longest word: the positions are told apart by the 30 powers of the field's generator.
inline constexpr std::size_t longestWord = 30;

// The two check symbols (0 … 30) that follow `data` (0 … 30 each, at most 28 of them).
std::vector<int> checkSymbols(const std::vector<int>& data);

// Whether the word (data then its two check symbols) passes both checks.
bool checksHold(const std::vector<int>& word);

} // namespace reed_solomon_31
