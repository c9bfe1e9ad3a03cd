// Small pieces that several side-by-side generators share: exact powers of ten and the
// decimal number drawn as a whole part of at most I digits and a fraction of at most F.
#pragma once

#include "common/Random.h"
#include "common/Text.h"

#include <string>

namespace sidebyside {

// 10^k as an exact integer, for 0 ≤ k ≤ 18.
inline long long power10(int k) {
    long long p = 1;
    for (int i = 0; i < k; ++i) {
        p *= 10;
    }
    return p;
}

// RandomBelow over a range that the lists keep within 32 bits.
inline long long below(Random& random, long long n) {
    return random.RandomBelow(static_cast<int>(n));
}

// RB(10^(RB(digits) + 1)): a number of at most `digits` digits, its length drawn first.
inline long long drawUpToDigits(Random& random, int digits) {
    const int length = random.RandomBelow(digits) + 1;
    return below(random, power10(length));
}

// "w,f": a whole part and a fractional part, each written as a plain decimal.
inline std::string decimalText(long long whole, long long fraction) {
    return decimal(whole) + "," + decimal(fraction);
}

} // namespace sidebyside
