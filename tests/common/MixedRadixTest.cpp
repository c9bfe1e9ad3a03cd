// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/MixedRadix.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// Packs random fields into one number and takes them out again, the first field first. The fixed
// engine seed makes each run try the same 2000 lists.
TEST(MixedRadix, FieldsComeBackInTheirOrder) {
    std::mt19937_64 engine(23);
    for (int i = 0; i < 2000; ++i) {
        std::vector<RadixField> fields;
        // Sums the logarithms of the radices to keep their product within 2^90. Nineteen base 31
        // digits hold about 2^94, so no list made here can overflow.
        double bits = 0;
        while (true) {
            // About one field in four gets the largest radix allowed, so that wide and narrow
            // fields are mixed. A radix of 1 can be drawn as well; its only value is 0 and it adds
            // no bits.
            const bool word = std::uniform_int_distribution<int>(0, 3)(engine) == 0;
            const std::uint64_t radix =
                word ? largestRadix : std::uniform_int_distribution<std::uint64_t>(1, 6000)(engine);
            bits += std::log2(static_cast<double>(radix));
            if (bits > 90) {
                break;
            }
            fields.push_back(
                {.value = std::uniform_int_distribution<std::uint64_t>(0, radix - 1)(engine),
                 .radix = radix});
        }
        MixedRadixNumber number = MixedRadixNumber::fromFields(fields, 19);
        // The number does not know its fields: take must be given the same radices in the same
        // order, since each call removes the lowest field and leaves the rest for the next.
        for (const RadixField& field : fields) {
            EXPECT_EQ(number.take(field.radix), field.value);
        }
        EXPECT_TRUE(number.isZero());
    }
}

// Digits come highest first and are padded with zeros to the length asked for. The last radix, 4,
// multiplies nothing; it only bounds its value.
TEST(MixedRadix, SmallNumbersAreTheirBase31Digits) {
    // 5 + 7 × (3 + 10 × 2) = 166 = 5 × 31 + 11.
    const MixedRadixNumber number = MixedRadixNumber::fromFields({{5, 7}, {3, 10}, {2, 4}}, 3);
    EXPECT_EQ(number.digits(), (std::vector<int>{0, 5, 11}));
}

TEST(MixedRadix, TheLargestNineteenDigitNumberFitsAndOneMoreDoesNot) {
    // 31^19 − 1 is the largest: nineteen digits of 30.
    std::vector<RadixField> fields(19, RadixField{.value = 30, .radix = 31});
    // The parentheses matter: nineteen digits of 30, where braces would give the two digits 19 and
    // 30.
    EXPECT_EQ(MixedRadixNumber::fromFields(fields, 19).digits(), std::vector<int>(19, 30));
    // This field adds 1 × 31^19, which needs a twentieth digit.
    fields.push_back({.value = 1, .radix = 2});
    EXPECT_THROW(MixedRadixNumber::fromFields(fields, 19), std::overflow_error);
}

// The packed number is 3 + 5 × 1 = 8. Taking 5 gives the remainder 3 and leaves 1, so isZero tells
// that a field is still in there; taking 2 then leaves nothing.
TEST(MixedRadix, ALeftoverIsNotZero) {
    MixedRadixNumber number = MixedRadixNumber::fromFields({{3, 5}, {1, 2}}, 4);
    EXPECT_EQ(number.take(5), 3u);
    EXPECT_FALSE(number.isZero());
    EXPECT_EQ(number.take(2), 1u);
    EXPECT_TRUE(number.isZero());
}

// A radix of 0 leaves no value that would be below it, and a radix above largestRadix is refused
// even for the value 0. These are invalid arguments, unlike the overflow of a number with too many
// digits.
TEST(MixedRadix, RefusesAValueAtOrPastItsRadix) {
    EXPECT_THROW(MixedRadixNumber::fromFields({{5, 5}}, 4), std::invalid_argument);
    EXPECT_THROW(MixedRadixNumber::fromFields({{0, 0}}, 4), std::invalid_argument);
    EXPECT_THROW(MixedRadixNumber::fromFields({{0, largestRadix + 1}}, 4), std::invalid_argument);
}

} // namespace
