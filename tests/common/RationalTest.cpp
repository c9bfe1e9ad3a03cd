// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Rational.h"

#include <gtest/gtest.h>

#include <stdexcept>

// The sign moves to the numerator, so 3/-6 becomes -1/2, and zero always has the denominator 1.
// Sums, products and quotients are reduced as well: 2/3 ÷ 4/9 = 18/12 = 3/2. A zero denominator
// and a zero divisor throw the same error.
TEST(Rational, KeepsLowestTermsWithAPositiveDenominator) {
    EXPECT_EQ(Rational(6, 8), Rational(3, 4));
    EXPECT_EQ(Rational(3, -6), Rational(-1, 2));
    EXPECT_EQ(Rational(0, 5).denominator(), 1);
    EXPECT_EQ(Rational(1, 2) + Rational(1, 3), Rational(5, 6));
    EXPECT_EQ(Rational(1, 2) - Rational(3, 4), Rational(-1, 4));
    EXPECT_EQ(Rational(2, 3) * Rational(9, 4), Rational(3, 2));
    EXPECT_EQ(Rational(2, 3) / Rational(4, 9), Rational(3, 2));
    EXPECT_THROW(Rational(1, 0), std::domain_error);
    EXPECT_THROW(Rational(1, 2) / Rational(0), std::domain_error);
}

// Parts that would be zero stay empty, except that zero itself is written "0". The minus sign is
// written once, on the whole part if there is one, so -7/5 is -1 and 2/5, otherwise on the
// numerator.
TEST(Rational, WritesTheMixedNumberAPupilWrites) {
    struct Case {
        Rational value;
        MixedNumberTexts texts;
    };
    const Case cases[] = {
        {Rational(7, 5), {"1", "2", "5"}},   {Rational(2, 5), {"", "2", "5"}},
        {Rational(10, 5), {"2", "", ""}},    {Rational(0, 3), {"0", "", ""}},
        {Rational(-7, 5), {"-1", "2", "5"}}, {Rational(-2, 5), {"", "-2", "5"}},
    };
    for (const auto& c : cases) {
        const MixedNumberTexts texts = mixedNumberTexts(c.value);
        // The trace shows the value in lowest terms: the case 10/5 appears as 2/1.
        SCOPED_TRACE(std::to_string(c.value.numerator()) + "/" +
                     std::to_string(c.value.denominator()));
        EXPECT_EQ(texts.whole, c.texts.whole);
        EXPECT_EQ(texts.numerator, c.texts.numerator);
        EXPECT_EQ(texts.denominator, c.texts.denominator);
    }
}
