// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Random.h"

#include <gtest/gtest.h>

namespace {

// A source restored to a state read from another draws what the other draws from there on,
// the long steps (which move the high word) included.
TEST(RandomRestore, ContinuesTheSequenceOfTheStateItWasGiven) {
    Random original;
    original.seed(20080315);
    for (int i = 0; i < 7; ++i) {
        original.RandomLong();
        original.RandomBelow(1000);
    }
    Random restored;
    restored.restore(original.state());
    EXPECT_EQ(restored.state(), original.state());
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(restored.RandomBelow(1 + i * 37), original.RandomBelow(1 + i * 37));
        EXPECT_EQ(restored.RandomLong(), original.RandomLong());
    }
    EXPECT_EQ(restored.state(), original.state());
}

TEST(RandomRestore, TakesEveryStateWhole) {
    for (const std::uint64_t state : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0},
                                      std::uint64_t{0x8000000000000000}}) {
        Random random;
        random.restore(state);
        EXPECT_EQ(random.state(), state);
    }
}

} // namespace
