// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal arithmetic on digit texts, done the way it is done on paper (digit by digit with
// carries), so that the key's tests check its answers by a way of their own. Numbers are
// written as the key writes them: digits, optionally a comma and more digits, no sign.
#pragma once

#include <string>
#include <string_view>

namespace paper {

// The same number without leading or trailing zeros that change nothing: "012,50" → "12,5".
std::string normal(std::string_view number);

std::string sum(std::string_view a, std::string_view b);
// a − b for a ≥ b.
std::string difference(std::string_view a, std::string_view b);
std::string product(std::string_view a, std::string_view b);

// −1, 0 or 1 as a is below, equal to or above b.
int compare(std::string_view a, std::string_view b);

// The number of digits after the comma.
int decimals(std::string_view number);

} // namespace paper
