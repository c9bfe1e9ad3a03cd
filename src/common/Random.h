// SPDX-License-Identifier: GPL-3.0-or-later
// The one random source of the program. Every sheet and the side-by-side window's caption
// rotation draw from it in call order; it is seeded from the clock at start-up and never
// again, so successive sheets continue one sequence. Not thread-safe: GUI thread only.
#pragma once

#include <cstdint>

class Random {
public:
    // State L = s, H = 0, then one step whose output is discarded.
    void seed(std::uint32_t s);
    // seed(time(nullptr) + 1).
    void SeedRandom();
    // 0 … n − 1 from six steps, favouring small values for large n. Throws EmptyDrawRange
    // when n < 1.
    int RandomBelow(int n);
    // The 31-bit output of one long step (which moves the low word too).
    int RandomLong();
    // One step of the short generator: 0 … 32767.
    int step();

    std::uint64_t state() const { return state_; }
    // Puts back a state read earlier, so that a sheet code's preparation draws what the
    // original preparation drew.
    void restore(std::uint64_t state) { state_ = state; }

private:
    std::uint64_t state_ = 0;
};
