// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Random.h"

#include "common/Errors.h"

#include <ctime>

namespace {
// Two generators share one 64-bit state: step advances the low word alone, while RandomLong
// advances the whole state. Mixing their calls therefore changes what both draw next, and the
// order of calls is part of the result.
constexpr std::uint32_t shortMultiplier = 22695477u;
constexpr std::uint64_t longMultiplier = (std::uint64_t{346} << 32) | 20021u;
constexpr std::int32_t powersOfTen[] = {1,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};
} // namespace

void Random::seed(std::uint32_t s) {
    state_ = s;
    step();
}

void Random::SeedRandom() {
    seed(static_cast<std::uint32_t>(std::time(nullptr) + 1));
}

int Random::step() {
    auto low = static_cast<std::uint32_t>(state_);
    low = low * shortMultiplier + 1u;
    state_ = (state_ & 0xFFFFFFFF00000000ull) | low;
    return static_cast<int>((low >> 16) & 0x7FFFu);
}

int Random::RandomLong() {
    state_ = state_ * longMultiplier + 1u;
    return static_cast<int>((state_ >> 32) & 0x7FFFFFFFu);
}

int Random::RandomBelow(int n) {
    if (n < 1) {
        throw EmptyDrawRange();
    }
    // Separate statements fix the order of the six draws; inside one expression it would be
    // unspecified.
    const std::int32_t b = step() % 100;
    const std::int32_t c = step() % 100;
    const std::int32_t d = step() % 100;
    const std::int32_t e = step() % 100;
    const std::int32_t f = step() % 100;
    const std::int32_t g = step();
    // At most 1,089,999,999, which fits in 32 signed bits.
    const std::int32_t sum = b + 100 * c + 10000 * d + 1000000 * e + 10000000 * f;
    // The power runs from 100 to 10^9; when it is 100, the result is below 100 however large n is.
    const std::int32_t power = powersOfTen[2 + g % 8];
    return (sum % power) % n;
}
