// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction kinds of the fraction exercise sheet and the draw of one fraction of a kind
// for a given denominator: proper, improper, mixed number, or a random one of the three.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Random;

enum class FractionKind {
    Proper,   // "Basit Kesir"
    Improper, // "Bileşik Kesir"
    Mixed,    // "Tam Sayılı Kesir"
    Any,      // "Karışık"
};

// The items of the fraction kind list, in the order shown.
const std::vector<std::string>& fractionKindTexts();

// The kind whose item text is exactly the text, if any.
std::optional<FractionKind> fractionKindFromText(std::string_view text);

struct DrawnFraction {
    int numerator = 0;
    int denominator = 0;
    int wholePart = 0; // 0: no whole part
};

// Draws numerator, then whole part, for denominator d (d >= 2).
DrawnFraction drawFraction(Random& random, FractionKind kind, int denominator);
