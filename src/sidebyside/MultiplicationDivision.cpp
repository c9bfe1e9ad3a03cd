// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication (301 … 308) and division (401 … 404) kinds of the side-by-side window.
// Division lines carry "÷"; the text file writes it as the Windows-1254 byte 0xF7.
#include "sidebyside/DrawHelpers.h"
#include "sidebyside/SideBySideGenerators.h"

#include <algorithm>
#include <cmath>

namespace sidebyside {

namespace {

// ArithmeticKey.cpp splits the lines at these same texts, so both places must change together or
// the key can no longer read the operands.
constexpr const char* times = "X";
constexpr const char* divided = "÷";

std::string product(long long x, long long y) {
    return decimal(x) + times + decimal(y) + "=";
}

std::string quotient(long long x, long long y) {
    return decimal(x) + divided + decimal(y) + "=";
}

// 10, 100 or 1000.
long long drawPowerOfTen(Random& random) {
    return power10(random.RandomBelow(3) + 1);
}

// "w,f op m=": a decimal of the lists' sizes, then 10, 100 or 1000, drawn in that order.
std::string decimalByPowerLine(int wholeDigits, int fractionDigits, const char* op,
                               Random& random) {
    // Each draw has its own statement because C++ does not fix the order of evaluation of operands
    // within one concatenation.
    const long long w = drawUpToDigits(random, wholeDigits);
    const long long f = drawUpToDigits(random, fractionDigits);
    const long long m = drawPowerOfTen(random);
    return decimalText(w, f) + op + decimal(m) + "=";
}

// The second factor of a product without carry, and its largest digit.
struct SmallFactor {
    int value;
    int largestDigit;
};

// Two digits give a tens digit of 2 … 4 and a units digit of 0 … 4, so 20 … 44; any other count
// gives a single digit of 2 … 4. No digit exceeds 4, which multiplicationWithoutCarry() relies on.
SmallFactor drawSmallFactor(Random& random, int digits) {
    if (digits != 2) {
        const int b = random.RandomBelow(3) + 2;
        return {b, b};
    }
    int u = random.RandomBelow(5);
    int t = random.RandomBelow(3) + 2;
    if (t == u) {
        // One more attempt only: it stands even when the digits are equal again.
        u = random.RandomBelow(5);
        t = random.RandomBelow(3) + 2;
    }
    return {10 * t + u, std::max(t, u)};
}

} // namespace

// The first factor is 2 … v.first and the second 1 … 10.
std::string timesTable(const SideBySideValues& v, Random& random) {
    const int x = random.RandomBelow(v.first - 1) + 2;
    const int y = random.RandomBelow(10) + 1;
    return product(x, y);
}

// Both factors are 2 … v.first, so neither 0 nor 1 comes up.
std::string singleDigitMultiplication(const SideBySideValues& v, Random& random) {
    const int x = random.RandomBelow(v.first - 1) + 2;
    const int y = random.RandomBelow(v.first - 1) + 2;
    return product(x, y);
}

std::string multiplicationWithoutCarry(const SideBySideValues& v, Random& random) {
    const SmallFactor factor = drawSmallFactor(random, v.second);
    const int length = random.RandomBelow(v.first - 1) + 2;
    std::string line;
    for (int i = 0; i < length; ++i) {
        int digit = random.RandomBelow(10);
        // A digit passes when its product with the largest digit of the factor stays below 10, so
        // no single digit product carries. For 31 the largest digit is 3 and the digits 0 … 3
        // pass. The loop can end because 1 passes for every factor, also in first place, where 0
        // is refused.
        while (digit * factor.largestDigit > 9 || (i == 0 && digit == 0)) {
            digit = random.RandomBelow(10);
        }
        line += decimal(digit);
    }
    return line + times + decimal(factor.value) + "=";
}

std::string carryMultiplication(const SideBySideValues& v, Random& random) {
    // The - 1 and + 1 shift the range to 1 … 10^v.first - 1, which leaves out 0.
    const long long x = below(random, power10(v.first) - 1) + 1;
    const int y = random.RandomBelow(v.second - 1) + 2;
    return product(x, y);
}

std::string multiDigitMultiplication(const SideBySideValues& v, Random& random) {
    // Shifting by 10 rules out one-digit factors: two digits give 0 … 89, plus 10, so 10 … 99.
    const long long x = below(random, power10(v.first) - 10) + 10;
    const long long y = below(random, power10(v.second) - 10) + 10;
    return product(x, y);
}

std::string decimalMultiplication(const SideBySideValues& v, Random& random) {
    return decimalPairLine(v.first, v.second, times, random);
}

std::string decimalTimesPowerOfTen(const SideBySideValues& v, Random& random) {
    return decimalByPowerLine(v.first, v.second, times, random);
}

std::string naturalTimesPowerOfTen(const SideBySideValues& v, Random& random) {
    // Zero can be drawn here, unlike in the two kinds above.
    const long long x = below(random, power10(v.first));
    const long long m = drawPowerOfTen(random);
    return product(x, m);
}

// The problem is built back from its answer: divisor 7, quotient 8 and remainder 3 give 59÷7=. As
// r stays below d, q and r are exactly what remainderQuotientKey() finds. Unchecked, r is 0 and no
// draw is spent on it.
std::string basicDivision(const SideBySideValues& v, Random& random) {
    const int d = random.RandomBelow(v.first - 1) + 2;
    const int q = random.RandomBelow(v.second - 1) + 2;
    const int r = v.checked ? random.RandomBelow(d) : 0;
    return quotient(d * q + r, d);
}

std::string advancedDivision(const SideBySideValues& v, Random& random) {
    const int dividendDigits = v.first;
    // The divisor gets fewer digits than the dividend may have.
    int divisorDigits = v.second % dividendDigits;
    // Equal digit counts, or a multiple, leave 0 after the modulo and fall back to one digit. With
    // 4 dividend digits, a setting of 3 stays 3, 4 becomes 1 and 5 becomes 1.
    if (divisorDigits == 0) {
        divisorDigits = 1;
    }
    const long long e = below(random, power10(divisorDigits) - 2) + 2;
    // This bound keeps the dividend within its digits: q is at most quotients - 1, so e * q + r
    // stays below 10^dividendDigits. With 3 digits and e = 45, quotients is 22 and the largest
    // dividend is 45 · 21 + 44 = 989.
    const auto quotients =
        static_cast<long long>(std::pow(10.0, dividendDigits) / static_cast<double>(e));
    long long q = below(random, quotients);
    // A quotient of 0 is drawn again, so the dividend is never smaller than the divisor.
    while (q == 0) {
        q = below(random, quotients);
    }
    const long long r = v.checked ? random.RandomLong() % e : 0;
    return quotient(e * q + r, e);
}

// Drawn as kind 306 draws its two decimals, except that a divisor of 0,0 is drawn again, both
// parts, so that no problem on the sheet divides by zero.
std::string decimalDivision(const SideBySideValues& v, Random& random) {
    // The dividend is drawn once and may be 0,0; only the divisor is repeated below.
    const long long w1 = drawUpToDigits(random, v.first);
    const long long f1 = drawUpToDigits(random, v.second);
    long long w2 = 0;
    long long f2 = 0;
    do {
        w2 = drawUpToDigits(random, v.first);
        f2 = drawUpToDigits(random, v.second);
    } while (w2 == 0 && f2 == 0);
    return decimalText(w1, f1) + divided + decimalText(w2, f2) + "=";
}

// Draws exactly as decimalTimesPowerOfTen() does; only the sign differs.
std::string decimalByPowerOfTen(const SideBySideValues& v, Random& random) {
    return decimalByPowerLine(v.first, v.second, divided, random);
}

// With v.first = 1 the length draw would have an empty range, since lengths start at 2. An empty
// text means there is nothing to object to.
std::string multiplicationWithoutCarryRange(const SideBySideValues& v) {
    if (v.first == 1) {
        return "Eldesiz çarpmada 1. sayı en az 2 basamaklı olmalıdır. Lütfen \"1. sayı en "
               "fazla kaç basamaklı olsun?\" değerini 2 ya da daha büyük seçiniz.";
    }
    return {};
}

// The second factor starts at 2, so a largest value of 1 leaves nothing to draw.
std::string carryMultiplicationRange(const SideBySideValues& v) {
    if (v.second == 1) {
        return "Eldeli çarpmada 2. sayının değeri en az 2 olmalıdır. Lütfen \"2. sayının "
               "değeri en fazla kaç olsun?\" değerini 2 ya da daha büyük seçiniz.";
    }
    return {};
}

// Each one-digit setting makes the range 10^1 - 10 = 0. The first factor is checked first, so when
// both are 1 only its message is returned.
std::string multiDigitMultiplicationRange(const SideBySideValues& v) {
    if (v.first == 1) {
        return "Çok basamaklı çarpmada 1. sayı en az 2 basamaklı olmalıdır. Lütfen \"1. sayı "
               "en fazla kaç basamaklı olsun?\" değerini 2 ya da daha büyük seçiniz.";
    }
    if (v.second == 1) {
        return "Çok basamaklı çarpmada 2. sayı en az 2 basamaklı olmalıdır. Lütfen \"2. sayı "
               "en fazla kaç basamaklı olsun?\" değerini 2 ya da daha büyük seçiniz.";
    }
    return {};
}

} // namespace sidebyside
