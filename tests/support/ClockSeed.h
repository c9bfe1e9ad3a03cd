// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a random source was seeded from the clock, as SeedRandom does (seed = time + 1),
// at some second between two readings of the clock, with nothing drawn since.
#pragma once

#include "common/Random.h"

#include <cstdint>
#include <ctime>

inline bool seededFromClock(const Random& random, std::time_t before, std::time_t after) {
    for (std::time_t second = before; second <= after; ++second) {
        Random clock;
        clock.seed(static_cast<std::uint32_t>(second + 1));
        if (clock.state() == random.state()) {
            return true;
        }
    }
    return false;
}
