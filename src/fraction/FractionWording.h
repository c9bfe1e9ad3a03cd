// SPDX-License-Identifier: GPL-3.0-or-later
// The Turkish wording of a fraction as the sheet writes it: "2 tam 5'te 3" or
// "2 tam 3 bölü 5", the form chosen by one draw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Random;

// "'te " for the denominators 3, 4 and 5 (üçte, dörtte, beşte), "'da " for 6 and 9, "'de "
// for every other one.
const char* locativeSuffix(int denominator);

// The whole part (when not 0) with " tam ", then one R(2): 1 gives "a bölü b", 0 gives
// b, its suffix and a.
std::string FractionWording(Random& random, int wholePart, int numerator, int denominator);

// The wording's locative form without a draw, as the answer key writes every reading:
// "2 tam 5" + suffix + "3", "6'da 1".
std::string locativeFractionWording(int wholePart, int numerator, int denominator);

// The fraction that a wording names, in either form; nullopt for any other text.
struct WordedFraction {
    int wholePart = 0;
    int numerator = 0;
    int denominator = 0;
};
std::optional<WordedFraction> parseFractionWording(std::string_view wording);
