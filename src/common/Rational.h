// SPDX-License-Identifier: GPL-3.0-or-later
// Exact fractions for the answer keys: a numerator and a positive denominator in lowest
// terms, and the mixed-number form a pupil writes. The sheets' numbers are small, so 64 bits
// never overflow for any sum, difference, product or quotient of two of their fractions.
#pragma once

#include <cstdint>
#include <string>

class Rational {
public:
    // Throws std::domain_error for a zero denominator.
    Rational(std::int64_t numerator = 0, std::int64_t denominator = 1);

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    // Throws std::domain_error when b is zero.
    friend Rational operator/(const Rational& a, const Rational& b);
    friend bool operator==(const Rational&, const Rational&) = default;

private:
    std::int64_t numerator_;
    std::int64_t denominator_;
};

// A fraction as a pupil writes it: the whole part, then the proper fraction after it. Empty
// texts stand for what is not written: a whole number has no fraction part, a proper fraction
// no whole part, and zero is the whole part "0" alone.
struct MixedNumberTexts {
    std::string whole;
    std::string numerator;
    std::string denominator;
};

MixedNumberTexts mixedNumberTexts(const Rational& value);
