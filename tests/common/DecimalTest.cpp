// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimals of the answer keys: reading, writing, the operations and the cut
// long division, against hand-checked values.
#include "common/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Text that cannot be read is recorded as a failure with the text itself, and a default Decimal
// goes back so that the calling test runs on instead of reading an empty optional.
Decimal d(std::string_view text) {
    const std::optional<Decimal> value = parseDecimal(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Decimal());
}

} // namespace

// Zeros that carry no value go, those before the whole part and those at the end of the fraction,
// and a comma with nothing left behind it goes too: "12,0" becomes "12". The zero inside "3,05"
// stays. The longest cases have eighteen digits, with or without a comma.
TEST(Decimal, ReadsAndWritesAsThePupilWrites) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {.text = "0", .written = "0"},
        {.text = "12,0", .written = "12"},
        {.text = "0,50", .written = "0,5"},
        {.text = "3,05", .written = "3,05"},
        {.text = "007", .written = "7"},
        {.text = "0,000000001", .written = "0,000000001"},
        {.text = "999999999,999999999", .written = "999999999,999999999"},
        {.text = "123456789012345678", .written = "123456789012345678"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d(c.text).text(), c.written) << c.text;
    }
}

// The comma needs a digit on both sides, and signs, blanks and points are refused. Digits are
// counted across the comma: "12345678901,12345678" has 11 + 8 = 19, one more than the eighteen
// that are read above.
TEST(Decimal, RefusesWhatIsNotAPlainDecimal) {
    const char* const cases[] = {"",
                                 ",5",
                                 "5,",
                                 "1.5",
                                 "-1",
                                 "1 2",
                                 "+1",
                                 "1,2,3",
                                 "1234567890123456789",
                                 "12345678901,12345678"};
    for (const char* text : cases) {
        EXPECT_FALSE(parseDecimal(text)) << text;
    }
}

// Results are compared as text because some could not be read back by d(): "-0,5" has a sign, and
// the last product has 36 digits.
TEST(Decimal, OperationsAreExact) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    const Case cases[] = {
        {.a = "0,1", .op = '+', .b = "0,2", .result = "0,3"},
        {.a = "0,25", .op = '+', .b = "0,75", .result = "1"},
        {.a = "999999999,999999999", .op = '+', .b = "0,000000001", .result = "1000000000"},
        {.a = "1", .op = '-', .b = "1,5", .result = "-0,5"},
        {.a = "10,5", .op = '-', .b = "9,5", .result = "1"},
        {.a = "0,5", .op = '*', .b = "0,5", .result = "0,25"},
        {.a = "1,25", .op = '*', .b = "0,8", .result = "1"},
        {.a = "999999999,999999999",
         .op = '*',
         .b = "999999999,999999999",
         .result = "999999999999999998,000000000000000001"},
    };
    for (const auto& c : cases) {
        const Decimal a = d(c.a);
        const Decimal b = d(c.b);
        // Any op other than '+' and '-' multiplies, so a new operation in the table needs its own
        // branch here.
        const Decimal result = c.op == '+' ? a + b : c.op == '-' ? a - b : a * b;
        EXPECT_EQ(result.text(), c.result) << c.a << c.op << c.b;
    }
}

// Moving right past the last digit fills up with zeros, 3,25 by five places giving 325000; moving
// left puts zeros after the comma. Zero stays a plain "0" whatever the power.
TEST(Decimal, PowersOfTenMoveTheComma) {
    EXPECT_EQ(d("3,25").timesPowerOfTen(2).text(), "325");
    EXPECT_EQ(d("3,25").timesPowerOfTen(5).text(), "325000");
    EXPECT_EQ(d("3,25").timesPowerOfTen(-3).text(), "0,00325");
    EXPECT_EQ(d("0").timesPowerOfTen(-4).text(), "0");
}

// Equality goes by value, not by digits and scale: 12,0 equals 12, while 0,5 and 0,05 differ
// although both have 5 as their only digit other than zero.
TEST(Decimal, EqualValuesCompareEqualWhateverTheirScales) {
    EXPECT_EQ(d("12,0"), d("12"));
    EXPECT_EQ(d("0,50"), d("0,5"));
    EXPECT_FALSE(d("0,5") == d("0,05"));
}

// The quotient is cut, never rounded: 2 ÷ 3 to three places is 0,666. The flag belongs to the
// places asked for, so 1 ÷ 8 is exact at three places and not at two, where 0,12 leaves a
// remainder.
TEST(Decimal, LongDivisionCutsAndSaysWhetherItWasExact) {
    struct Case {
        const char* a;
        const char* b;
        int places;
        const char* value;
        bool exact;
    };
    const Case cases[] = {
        {.a = "1", .b = "3", .places = 2, .value = "0,33", .exact = false},
        {.a = "2", .b = "3", .places = 3, .value = "0,666", .exact = false},
        {.a = "1", .b = "8", .places = 3, .value = "0,125", .exact = true},
        {.a = "1", .b = "8", .places = 2, .value = "0,12", .exact = false},
        {.a = "7,5", .b = "2,5", .places = 0, .value = "3", .exact = true},
        {.a = "0,001", .b = "0,1", .places = 2, .value = "0,01", .exact = true},
        {.a = "2609", .b = "20", .places = 0, .value = "130", .exact = false},
    };
    for (const auto& c : cases) {
        const std::optional<CutQuotient> cut = divideTo(d(c.a), d(c.b), c.places);
        ASSERT_TRUE(cut) << c.a << "÷" << c.b;
        EXPECT_EQ(cut->value.text(), c.value) << c.a << "÷" << c.b;
        EXPECT_EQ(cut->exact, c.exact) << c.a << "÷" << c.b;
    }
    // A zero divisor gives no quotient, also when it is written with a fraction.
    EXPECT_FALSE(divideTo(d("1"), d("0,0"), 2));
}

// A quotient comes back only if the division ends within the places given: 1 ÷ 16 = 0,0625 needs
// four, so ten are enough and three are not, and 1 ÷ 3 ends at none. The fallback of -1 turns a
// missing quotient into a failed comparison, as no expected text is negative.
TEST(Decimal, ExactQuotientOnlyWhenItEnds) {
    EXPECT_EQ(exactQuotient(d("1"), d("16"), 10).value_or(Decimal(-1)).text(), "0,0625");
    EXPECT_EQ(exactQuotient(d("3,5"), d("1000"), 10).value_or(Decimal(-1)).text(), "0,0035");
    EXPECT_FALSE(exactQuotient(d("1"), d("16"), 3));
    EXPECT_FALSE(exactQuotient(d("1"), d("3"), 20));
    EXPECT_FALSE(exactQuotient(d("1"), d("0"), 20));
}

// One factor is just under 10^18, so big * big, about 10^36, still fits in 128 bits, but a third
// factor would need about 10^54.
TEST(Decimal, ResultsBeyond128BitsThrowRatherThanWrap) {
    const Decimal big = d("999999999999999999");
    EXPECT_THROW(big * big * big, std::overflow_error);
    EXPECT_THROW(big.timesPowerOfTen(30), std::overflow_error);
    // Both operands fit, but ten places of this quotient would need about 10^55. Division reports
    // this by an empty result, not by throwing as the operators do.
    EXPECT_FALSE(divideTo(big * big, d("0,000000001"), 10));
}
