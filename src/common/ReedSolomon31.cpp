// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ReedSolomon31.h"

#include <stdexcept>

namespace reed_solomon_31 {

namespace {

constexpr int prime = 31;
// 3 generates every nonzero element: its powers 3^0 … 3^29 are all different.
constexpr int generator = 3;

int reduced(long long value) {
    const long long rest = value % prime;
    return static_cast<int>(rest < 0 ? rest + prime : rest);
}

int power(int base, std::size_t exponent) {
    int result = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        result = reduced(static_cast<long long>(result) * base);
    }
    return result;
}

// By Fermat: x^29 is the inverse of a nonzero x.
int inverse(int value) {
    return power(value, prime - 2);
}

// The word read as a polynomial, symbol i the coefficient of x^i, at x = point.
int valueAt(const std::vector<int>& word, int point) {
    int sum = 0;
    int x = 1;
    for (const int symbol : word) {
        sum = reduced(sum + static_cast<long long>(symbol) * x);
        x = reduced(static_cast<long long>(x) * point);
    }
    return sum;
}

const int alpha = generator;
const int alphaSquared = generator * generator % prime;

} // namespace

std::vector<int> checkSymbols(const std::vector<int>& data) {
    if (data.size() + 2 > longestWord) {
        throw std::invalid_argument("a Reed-Solomon word over 31 symbols has at most 30 symbols");
    }
    // The checks p and q stand at positions k and k + 1; with u = alpha^k they must cancel
    // both sums: p·u + q·u·alpha = −s1 and p·u² + q·u²·alpha² = −s2.
    const int s1 = valueAt(data, alpha);
    const int s2 = valueAt(data, alphaSquared);
    const int u = power(alpha, data.size());
    const int uu = reduced(static_cast<long long>(u) * u);
    const int q = reduced(static_cast<long long>(reduced(static_cast<long long>(s1) * u - s2)) *
                          inverse(reduced(static_cast<long long>(uu) * (alphaSquared - alpha))));
    const int p = reduced(
        static_cast<long long>(reduced(-s1 - static_cast<long long>(q) * u * alpha)) * inverse(u));
    return {p, q};
}

bool checksHold(const std::vector<int>& word) {
    return word.size() <= longestWord && valueAt(word, alpha) == 0 &&
           valueAt(word, alphaSquared) == 0;
}

} // namespace reed_solomon_31
