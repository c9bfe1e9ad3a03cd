// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Rational.h"

#include "common/Text.h"

#include <numeric>
#include <stdexcept>

// Keeps each fraction in one normal form, which the constructor alone establishes; the operators
// hand it raw cross products and leave sign and reduction to it. Equality can compare the two
// members directly because of this. For example, 6 over −4 becomes −6 over 4, then −3 over 2.
Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) {
        throw std::domain_error("a fraction with the denominator 0");
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // The denominator is positive here, so the divisor is never 0. A zero numerator gives the
    // denominator itself as divisor, which turns zero into 0 over 1.
    const std::int64_t divisor = std::gcd(numerator, denominator);
    numerator_ = numerator / divisor;
    denominator_ = denominator / divisor;
}

Rational operator+(const Rational& a, const Rational& b) {
    return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
}

Rational operator-(const Rational& a, const Rational& b) {
    return {a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
}

Rational operator*(const Rational& a, const Rational& b) {
    return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
}

Rational operator/(const Rational& a, const Rational& b) {
    if (b.numerator_ == 0) {
        throw std::domain_error("a division by 0");
    }
    // A negative b makes this denominator negative; the constructor moves the sign to the
    // numerator.
    return {a.numerator_ * b.denominator_, a.denominator_ * b.numerator_};
}

MixedNumberTexts mixedNumberTexts(const Rational& value) {
    const bool negative = value.numerator() < 0;
    const std::int64_t magnitude = negative ? -value.numerator() : value.numerator();
    const std::int64_t whole = magnitude / value.denominator();
    const std::int64_t rest = magnitude % value.denominator();
    MixedNumberTexts texts;
    // The sign goes before the first part written; the sheets' answers are never negative.
    const std::string sign = negative ? "-" : "";
    // −7/2 gives whole 3 and rest 1, with the sign on the whole part; −1/2 has no whole part, so
    // the sign goes to the numerator.
    if (whole != 0 || rest == 0) {
        texts.whole = sign;
        texts.whole += decimal(whole);
    }
    if (rest != 0) {
        texts.numerator = whole == 0 ? sign : std::string();
        texts.numerator += decimal(rest);
        texts.denominator = decimal(value.denominator());
    }
    return texts;
}
