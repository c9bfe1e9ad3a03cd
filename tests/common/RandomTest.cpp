// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Random.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

// Pins the generator itself: the other draws build on these steps, so a change here changes what
// every seed gives.
TEST(Random, SeedOneGivesTheKnownOutputs) {
    Random random;
    random.seed(1);
    for (int expected : {130, 10982, 1090, 11656, 7117, 17595}) {
        EXPECT_EQ(random.step(), expected);
    }
}

// Besides the value, 226908230 mod 1000 = 230, this checks the cost: one draw leaves the state
// where six single steps from the same seed leave it.
TEST(Random, RandomBelowCombinesSixOutputs) {
    Random random;
    random.seed(1);
    EXPECT_EQ(random.RandomBelow(1000), 230); // S = 226908230, k = 5
    Random again;
    again.seed(1);
    for (int i = 0; i < 6; ++i) {
        again.step();
    }
    EXPECT_EQ(random.state(), again.state());
}

TEST(Random, RandomLongMovesTheWholeState) {
    Random random;
    random.seed(1);
    EXPECT_EQ(random.RandomLong(), 1410184549);
    // The next step shows the state that RandomLong left behind, which its return value alone
    // would not.
    EXPECT_EQ(random.step(), 27322);
}

// The answer can only be 0, yet the six steps are still made. Skipping them as needless would
// shift every later draw from the same seed.
TEST(Random, RandomBelowOneIsZeroAndStillDraws) {
    Random random;
    random.seed(7);
    Random reference;
    reference.seed(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(random.RandomBelow(1), 0);
        for (int s = 0; s < 6; ++s) {
            reference.step();
        }
        ASSERT_EQ(random.state(), reference.state());
    }
}

TEST(Random, EmptyRangeIsItsOwnError) {
    Random random;
    random.seed(1);
    EXPECT_THROW(random.RandomBelow(0), EmptyDrawRange);
    EXPECT_THROW(random.RandomBelow(-3), EmptyDrawRange);
}

// An even draw would put about 4000 of the 40000 values below 100. The bounds ask for between 7200
// and 10000, so making the draw uniform fails this test. The seed is fixed, so the count is the
// same in each run.
TEST(Random, SmallValuesAreFavouredForLargeRanges) {
    Random random;
    random.seed(12345);
    int below100 = 0;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const int value = random.RandomBelow(1000);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 1000);
        below100 += value < 100;
    }
    // 1/8 from k = 2 alone plus the uniform share of the rest: about 0.21.
    EXPECT_GT(below100, draws * 18 / 100);
    EXPECT_LT(below100, draws * 25 / 100);
}

TEST(Random, SeedRandomTwiceInOneSecondGivesOneState) {
    Random a;
    Random b;
    a.SeedRandom();
    b.SeedRandom();
    if (a.state() != b.state()) { // the clock ticked between the two calls
        // Both are seeded again, right after the tick, so the second pair should fall within one
        // second.
        b.SeedRandom();
        a.SeedRandom();
    }
    EXPECT_EQ(a.state(), b.state());
}
