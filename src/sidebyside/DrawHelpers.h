// SPDX-License-Identifier: GPL-3.0-or-later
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

// "w1,f1 op w2,f2=": two decimals of the lists' sizes, drawn w1, f1, w2, f2 in that order.
inline std::string decimalPairLine(int wholeDigits, int fractionDigits, const char* op,
                                   Random& random) {
    const long long w1 = drawUpToDigits(random, wholeDigits);
    const long long f1 = drawUpToDigits(random, fractionDigits);
    const long long w2 = drawUpToDigits(random, wholeDigits);
    const long long f2 = drawUpToDigits(random, fractionDigits);
    return decimalText(w1, f1) + op + decimalText(w2, f2) + "=";
}

} // namespace sidebyside
