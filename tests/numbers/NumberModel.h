// SPDX-License-Identifier: GPL-3.0-or-later
// A second, independent reading of how a number exercise sheet is drawn, written for the
// tests: given a kind, a digit count and a column choice, the cell texts that a seeded
// sequence must give, draw for draw.
#pragma once

#include "common/Random.h"

#include <string>
#include <vector>

struct ModelSheet {
    std::string title;
    std::vector<std::string> left;  // 24 cell texts, numbered
    std::vector<std::string> right; // 24 cell texts, numbered (empty for one column)
    int leftWidth = 330;
};

// Draws one sheet from the random source; digits is 1 … 9.
ModelSheet modelSheet(const std::string& kind, int digits, bool oneColumn, Random& random);

// The number that a text of Turkish number words names ("yedi milyon  bin dokuz yüz "
// is 7001900); -1 when a word is not a number word.
long long wordsValue(const std::string& words);
