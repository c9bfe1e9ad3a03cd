// SPDX-License-Identifier: GPL-3.0-or-later
// The Turkish word tables of the number-writing sheet: the word of each digit in the
// ones, tens and hundreds place, the group names and the zero word. Texts carry their own
// blanks; the items are built by joining them as they are.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace number_words {

inline constexpr std::array<std::string_view, 10> ones = {"",    "bir",  "iki",  "üç",    "dört",
                                                          "beş", "altı", "yedi", "sekiz", "dokuz"};
inline constexpr std::array<std::string_view, 10> tens = {
    "", "on ", "yirmi ", "otuz ", "kırk ", "elli ", "altmış ", "yetmiş ", "seksen ", "doksan "};
inline constexpr std::array<std::string_view, 10> hundreds = {
    "",         "yüz ",      "iki yüz ",  "üç yüz ",    "dört yüz ",
    "beş yüz ", "altı yüz ", "yedi yüz ", "sekiz yüz ", "dokuz yüz "};
// By the group's place from the right: 1 units, 2 thousands, 3 millions (0 unused).
inline constexpr std::array<std::string_view, 4> groupNames = {"", "", " bin ", " milyon "};
inline constexpr std::string_view zero = "sıfır";

} // namespace number_words

// The digits of one three-digit group, as drawn.
struct GroupDigits {
    int hundreds = 0;
    int tens = 0;
    int ones = 0;
};

// The words of sheet item 1 … 48 from its drawn digits, highest group first: a short top
// group keeps only its drawn places, the last rows of 5 and 6 digits keep a one-digit units
// group, a thousands group of exactly one reads " bin " without "bir", and a millions group
// with no words reads "bir milyon ". Never trimmed.
std::string numberWordText(const std::vector<GroupDigits>& groups, int digitCount, int item);
