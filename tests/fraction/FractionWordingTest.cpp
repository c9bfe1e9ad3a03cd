// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionWording.h"
#include "common/Random.h"

#include <gtest/gtest.h>

// The suffix follows the number as it is spoken in Turkish: üç ends in a hard consonant and takes
// 'te, altı ends in a back vowel and takes 'da. The apostrophe and the closing space belong to the
// suffix.
TEST(FractionWording, SuffixFollowsTheDenominatorsLastSound) {
    const struct {
        int denominator;
        const char* suffix;
    } cases[] = {{2, "'de "}, {3, "'te "}, {4, "'te "}, {5, "'te "},
                 {6, "'da "}, {7, "'de "}, {8, "'de "}, {9, "'da "}};
    for (const auto& c : cases) {
        // Compares the characters; a plain EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(locativeSuffix(c.denominator), c.suffix) << c.denominator;
    }
}

// One R(2) picks the form: 1 gives "a bölü b", 0 the locative form. A copy of the source
// shows which way the draw goes, and the wording must consume exactly that one draw.
TEST(FractionWording, OneDrawChoosesTheForm) {
    // A whole part of 0 drops the "tam" part, and fractions are worded as given: 2/4 is not
    // reduced and 12/9 is not turned into a mixed number.
    const struct {
        int whole, numerator, denominator;
        const char* divided;
        const char* locative;
    } cases[] = {
        {2, 3, 5, "2 tam 3 bölü 5", "2 tam 5'te 3"}, {0, 2, 4, "2 bölü 4", "4'te 2"},
        {1, 1, 2, "1 tam 1 bölü 2", "1 tam 2'de 1"}, {0, 1, 6, "1 bölü 6", "6'da 1"},
        {0, 12, 9, "12 bölü 9", "9'da 12"},          {5, 8, 9, "5 tam 8 bölü 9", "5 tam 9'da 8"},
    };
    for (const auto& c : cases) {
        bool sawDivided = false;
        bool sawLocative = false;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Random random;
            random.seed(seed);
            // The copy must be taken before the wording draws, so that both generators start from
            // the same state.
            Random replay = random;
            const bool divided = replay.RandomBelow(2) == 1;
            const std::string text = FractionWording(random, c.whole, c.numerator, c.denominator);
            EXPECT_EQ(text, divided ? c.divided : c.locative) << "seed " << seed;
            // Catches a draw too many or too few even when the text is right.
            EXPECT_EQ(random.state(), replay.state()) << "seed " << seed;
            (divided ? sawDivided : sawLocative) = true;
        }
        // Without this, a run of seeds that gave only one form would pass while the other went
        // unchecked.
        EXPECT_TRUE(sawDivided && sawLocative);
    }
}

TEST(FractionWording, ParsesBothFormsBackToTheFraction) {
    struct Case {
        std::string text;
        // No value means that the text must be refused, as with a missing part or with words after
        // the fraction.
        std::optional<WordedFraction> fraction;
    };
    const Case cases[] = {
        {"2 tam 3 bölü 5", WordedFraction{2, 3, 5}},
        {"3 bölü 5", WordedFraction{0, 3, 5}},
        {"6'da 1", WordedFraction{0, 1, 6}},
        {locativeFractionWording(4, 2, 3), WordedFraction{4, 2, 3}},
        {"12'de 13", WordedFraction{0, 13, 12}},
        {"", std::nullopt},
        {"bölü 5", std::nullopt},
        {"2 tam", std::nullopt},
        {"3 bölü 5 kesrini", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseFractionWording(c.text);
        // Stops here on a mismatch, so that the branch below can read c.fraction whenever parsed
        // has a value.
        ASSERT_EQ(parsed.has_value(), c.fraction.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->wholePart, c.fraction->wholePart);
            EXPECT_EQ(parsed->numerator, c.fraction->numerator);
            EXPECT_EQ(parsed->denominator, c.fraction->denominator);
        }
    }
}
