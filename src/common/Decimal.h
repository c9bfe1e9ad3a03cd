// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal numbers for the answer keys: a count of units of 10^-scale, so that sums,
// differences, products and quotients of the sheets' decimals carry no floating-point error.
// 128 bits hold the product of two numbers of 18 digits; anything larger throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

__extension__ typedef __int128 DecimalUnits;

class Decimal {
public:
    // units × 10^-scale; scale ≥ 0.
    Decimal(DecimalUnits units = 0, int scale = 0);

    DecimalUnits units() const { return units_; }
    int scale() const { return scale_; }

    // Throw std::overflow_error when the result leaves 128 bits.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // The value times 10^k, for any k (a negative k divides, exactly).
    Decimal timesPowerOfTen(int k) const;

    // Equal values, whatever their scales: 12,0 equals 12.
    friend bool operator==(const Decimal& a, const Decimal& b);

    // With a comma, no trailing zeros, "0" before the comma, "-" before a negative value;
    // a whole value has no comma: "0,5", "12", "-3,25".
    std::string text() const;

private:
    DecimalUnits units_;
    int scale_;
};

// Digits, optionally a comma and more digits ("37,5", "12,0", "0"), at most 18 digits in
// all; nullopt for anything else.
std::optional<Decimal> parseDecimal(std::string_view text);

// a ÷ b cut towards zero after `places` decimals, and whether nothing was cut off.
struct CutQuotient {
    Decimal value;
    bool exact = false;
};

// nullopt when b is zero or the digits leave 128 bits.
std::optional<CutQuotient> divideTo(const Decimal& a, const Decimal& b, int places);

// a ÷ b when it ends within `mostPlaces` decimals; nullopt when it does not, when b is zero
// or when the digits leave 128 bits.
std::optional<Decimal> exactQuotient(const Decimal& a, const Decimal& b, int mostPlaces);
