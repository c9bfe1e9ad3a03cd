// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseDraw.h"
#include "common/Random.h"

#include <gtest/gtest.h>

// Checks how a fraction kind is found from its text and how a fraction of that kind is drawn for a
// given denominator. The draws are compared with a second, written-out version that starts from a
// copy of the same generator, so both the numbers and the count of draws must agree. Range checks
// then hold independently of that copy, and a last test makes sure the lower end of the improper
// range is reached.
TEST(FractionExerciseDraw, KindsAreFoundByTheirExactText) {
    EXPECT_EQ(fractionKindTexts(), (std::vector<std::string>{"Basit Kesir", "Bileşik Kesir",
                                                             "Tam Sayılı Kesir", "Karışık"}));
    EXPECT_EQ(fractionKindFromText("Karışık"), FractionKind::Any);
    EXPECT_EQ(fractionKindFromText("Tam Sayılı Kesir"), FractionKind::Mixed);
    EXPECT_FALSE(fractionKindFromText("Basit kesir"));
    EXPECT_FALSE(fractionKindFromText("Basit Kesir "));
}

// The draw order, written out step by step: numerator first, then the whole part; for
// "Karışık" R(3) for a whole part and, without one, R(2) for an improper redraw.
DrawnFraction replayDraw(Random& r, FractionKind kind, int d) {
    DrawnFraction f{0, d, 0};
    switch (kind) {
    case FractionKind::Proper:
        // Gives 1 to d - 1; with d = 2 the numerator can only be 1, but the draw is still made.
        f.numerator = r.RandomBelow(d - 1) + 1;
        break;
    case FractionKind::Improper:
        // Gives d to 2d - 1, for d = 4 the numerators 4 to 7.
        f.numerator = r.RandomBelow(d) + d;
        break;
    case FractionKind::Mixed:
        f.numerator = r.RandomBelow(d - 1) + 1;
        f.wholePart = r.RandomBelow(5) + 1;
        break;
    case FractionKind::Any:
        f.numerator = r.RandomBelow(d - 1) + 1;
        if (r.RandomBelow(3) == 1) {
            f.wholePart = r.RandomBelow(5) + 1;
        }
        // The whole part is tested first so that R(2) is drawn only when there is none. With the
        // two tests swapped, a mixed fraction would use up one draw more and every later number
        // would shift.
        if (f.wholePart == 0 && r.RandomBelow(2) == 1) {
            f.numerator = r.RandomBelow(d) + d;
        }
        break;
    }
    return f;
}

TEST(FractionExerciseDraw, EachKindDrawsInOrderWithinItsRange) {
    const FractionKind kinds[] = {FractionKind::Proper, FractionKind::Improper, FractionKind::Mixed,
                                  FractionKind::Any};
    for (const FractionKind kind : kinds) {
        int proper = 0, improper = 0, mixed = 0;
        for (std::uint32_t seed = 0; seed < 400; ++seed) {
            // The denominators run from 2 to 9, each with 50 of the 400 seeds.
            const int d = static_cast<int>(seed % 8) + 2;
            Random random;
            random.seed(seed);
            // The copy must be taken before the draw, so that both start from the same state.
            Random replay = random;
            const DrawnFraction f = drawFraction(random, kind, d);
            const DrawnFraction expected = replayDraw(replay, kind, d);
            // Equal states show that no draw was added or left out, which equal fractions alone
            // would not.
            ASSERT_EQ(random.state(), replay.state()) << "seed " << seed;
            EXPECT_EQ(f.numerator, expected.numerator);
            EXPECT_EQ(f.wholePart, expected.wholePart);
            EXPECT_EQ(f.denominator, d);

            EXPECT_GE(f.wholePart, 0);
            EXPECT_LE(f.wholePart, 5);
            // A whole part decides the count first, since the fraction beside it is itself proper
            // and would otherwise be counted as such.
            if (f.wholePart > 0) {
                ++mixed;
                EXPECT_TRUE(f.numerator >= 1 && f.numerator < d) << f.numerator << "/" << d;
            } else if (f.numerator >= d) {
                ++improper;
                EXPECT_LT(f.numerator, 2 * d);
            } else {
                ++proper;
                EXPECT_GE(f.numerator, 1);
            }
        }
        switch (kind) {
        case FractionKind::Proper:
            EXPECT_EQ(proper, 400);
            break;
        case FractionKind::Improper:
            EXPECT_EQ(improper, 400);
            break;
        case FractionKind::Mixed:
            EXPECT_EQ(mixed, 400);
            break;
        case FractionKind::Any:
            // Each sort is expected a third of the time: 1/3 get a whole part, and half of the
            // other 2/3 are redrawn as improper. That is about 133 of 400, so 80 leaves room for
            // chance.
            EXPECT_TRUE(proper > 80 && improper > 80 && mixed > 80)
                << proper << " " << improper << " " << mixed;
            break;
        }
    }
}

TEST(FractionExerciseDraw, ImproperKindCanEqualOne) {
    bool sawWhole = false;
    // The loop ends at the first 4/4; one numerator in four should give it.
    for (std::uint32_t seed = 0; seed < 200 && !sawWhole; ++seed) {
        Random random;
        random.seed(seed);
        const DrawnFraction f = drawFraction(random, FractionKind::Improper, 4);
        sawWhole = f.numerator == 4;
    }
    EXPECT_TRUE(sawWhole);
}
