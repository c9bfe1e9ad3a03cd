// SPDX-License-Identifier: GPL-3.0-or-later
// The addition (101 … 106) and subtraction (201 … 205) kinds of the side-by-side window.
#include "sidebyside/DrawHelpers.h"
#include "sidebyside/SideBySideGenerators.h"

#include <algorithm>
#include <vector>

namespace sidebyside {

namespace {

// RB(n), redrawn while it is 0 when zero is not allowed.
int addend(Random& random, int largest, bool zeroAllowed) {
    // The bound is exclusive, so largest + 1 lets `largest` itself appear. Without zero, `largest`
    // must be at least 1 or the loop cannot end.
    int x = random.RandomBelow(largest + 1);
    while (!zeroAllowed && x == 0) {
        x = random.RandomBelow(largest + 1);
    }
    return x;
}

// A digit that keeps the column below 10: a zero from the first draw gets one more draw.
int carryFreeDigit(Random& random, int above) {
    // Under a 6 the draw is 0 to 3, so the column reaches 9 at most. The second draw may be 0
    // again, which makes zeros rarer without ruling them out.
    int b = random.RandomBelow(10 - above);
    if (b == 0) {
        b = random.RandomBelow(10 - above);
    }
    return b;
}

// The digits from the leading one down to the units.
std::string digitsText(const std::vector<int>& unitsFirst) {
    // Index 0 holds the units, so {3, 2, 1} reads "123".
    std::string text;
    for (auto it = unitsFirst.rbegin(); it != unitsFirst.rend(); ++it) {
        text += decimal(*it);
    }
    return text;
}

} // namespace

// The draws sit in separate statements to fix their order; a sheet repeated from a stored random
// state depends on it.
std::string singleDigitAddition(const SideBySideValues& v, Random& random) {
    const int x = addend(random, v.first, v.checked);
    const int y = addend(random, v.first, v.checked);
    return decimal(x) + "+" + decimal(y) + "=";
}

std::string additionWithoutCarry(const SideBySideValues& v, Random& random) {
    const int firstDigits = v.first;
    const int secondDigits = std::min(v.second, firstDigits);
    const int len1 = random.RandomBelow(firstDigits) + 1;
    // The second number is never longer than the first, so each b[i] below has an a[i] above it.
    const int len2 = std::min(random.RandomBelow(secondDigits) + 1, len1);
    std::vector<int> a(static_cast<std::size_t>(len1));
    for (int i = 0; i < len1; ++i) {
        // Digits stop at 8 on purpose. Under a 9 the only carry-free digit is 0, and the loop that
        // redraws a zero leading digit of b would never end.
        a[i] = random.RandomBelow(9);
    }
    while (a[len1 - 1] == 0) {
        a[len1 - 1] = random.RandomBelow(9);
    }
    std::vector<int> b(static_cast<std::size_t>(len2));
    for (int i = 0; i < len2; ++i) {
        b[i] = carryFreeDigit(random, a[i]);
    }
    while (b[len2 - 1] == 0) {
        b[len2 - 1] = carryFreeDigit(random, a[len2 - 1]);
    }
    return digitsText(a) + "+" + digitsText(b) + "=";
}

std::string simpleCarryAddition(const SideBySideValues&, Random& random) {
    // The units digit cannot be 0, as no single digit added to it would reach 10. With u = 1 only
    // c = 9 passes the loop below.
    int u = random.RandomBelow(10);
    while (u == 0) {
        u = random.RandomBelow(10);
    }
    int t = random.RandomBelow(10);
    while (t == 0) {
        t = random.RandomBelow(10);
    }
    int c = random.RandomBelow(10);
    while (u + c < 10) {
        c = random.RandomBelow(10);
    }
    // The digits are joined as text: t = 4, u = 7, c = 5 gives "47+5=".
    return decimal(t) + decimal(u) + "+" + decimal(c) + "=";
}

std::string mixedCarryAddition(const SideBySideValues& v, Random& random) {
    long long x = below(random, power10(v.first));
    while (x == 0) {
        x = below(random, power10(v.first));
    }
    long long y = below(random, power10(v.second));
    // Redrawn until it is between 1 and x, so the larger number comes first. This ends even for x
    // = 1, where y = 1 is left.
    while (y == 0 || y > x) {
        y = below(random, power10(v.second));
    }
    return decimal(x) + "+" + decimal(y) + "=";
}

std::string manyTermAddition(const SideBySideValues& v, Random& random) {
    // With v.first = 5 this gives 2 to 5 terms; v.first must be at least 2. The digit count below
    // works the same way.
    const int terms = random.RandomBelow(v.first - 1) + 2;
    std::string line;
    for (int i = 0; i < terms; ++i) {
        const int digits = random.RandomBelow(v.second - 1) + 2;
        // The digit count is only an upper limit: 3 digits draw from 0 to 999, so shorter terms
        // and 0 occur.
        line += decimal(below(random, power10(digits))) + (i + 1 < terms ? "+" : "=");
    }
    return line;
}

std::string decimalAddition(const SideBySideValues& v, Random& random) {
    return decimalPairLine(v.first, v.second, "+", random);
}

std::string singleDigitSubtraction(const SideBySideValues& v, Random& random) {
    // The smallest number that may be subtracted. The first number starts one above it, at 1 or 2.
    const int z = v.checked ? 0 : 1;
    int m = 0;
    int s = 0;
    do {
        m = random.RandomBelow(v.first - 1 - z) + 1 + z;
        // Both numbers are redrawn together when the result would be negative; equal ones stay and
        // give 0.
        s = random.RandomBelow(v.first - z) + z;
    } while (s > m);
    return decimal(m) + "-" + decimal(s) + "=";
}

std::string subtractionBelowTwenty(const SideBySideValues&, Random& random) {
    int m = random.RandomBelow(20);
    while (m < 10) {
        m = random.RandomBelow(20);
    }
    // At most 9, and m is at least 10, so the result is never below 1.
    const int s = random.RandomBelow(9) + 1;
    return decimal(m) + "-" + decimal(s) + "=";
}

std::string subtractionWithoutBorrow(const SideBySideValues& v, Random& random) {
    const int len1 = random.RandomBelow(v.first - 1) + 2;
    // Between 2 and len1 digits; for len1 = 2 the draw is always 0 and the length 2.
    const int len2 = random.RandomBelow(len1 - 1) + 2;
    std::vector<int> p(static_cast<std::size_t>(len1));
    for (int i = 0; i < len1; ++i) {
        p[i] = random.RandomBelow(9) + 1;
    }
    std::vector<int> q(static_cast<std::size_t>(len2));
    for (int i = 0; i < len2; ++i) {
        // Each digit lies between 1 and the one above it (1 to 7 under a 7), so no column borrows.
        // It relies on p having no zeros.
        q[i] = random.RandomBelow(p[i]) + 1;
    }
    return digitsText(p) + "-" + digitsText(q) + "=";
}

std::string mixedBorrowSubtraction(const SideBySideValues& v, Random& random) {
    // For two digits m is 1 to 99, and s is then 1 to m, so the result can be 0 but not negative.
    const long long m = below(random, power10(v.first) - 1) + 1;
    const long long s = below(random, m) + 1;
    return decimal(m) + "-" + decimal(s) + "=";
}

std::string decimalSubtraction(const SideBySideValues& v, Random& random) {
    // At least 1, so that a smaller whole part w2 exists. As w2 < w1, the result stays positive
    // even when the second fraction is the larger.
    const long long w1 = drawUpToDigits(random, v.first) + 1;
    const long long f1 = drawUpToDigits(random, v.second);
    const long long w2 = below(random, w1);
    const long long f2 = drawUpToDigits(random, v.second);
    return decimalText(w1, f1) + "-" + decimalText(w2, f2) + "=";
}

std::string singleDigitSubtractionRange(const SideBySideValues& v) {
    // With zero left out and 2 as the largest number, the first draw in singleDigitSubtraction
    // would have 2 - 1 - 1 = 0 values to pick from. An empty text means that the values can be
    // drawn.
    if (!v.checked && v.first == 2) {
        return "Sıfırsız çıkarma için en büyük sayı en az 3 olmalıdır. Lütfen \"En büyük sayı "
               "kaç olsun?\" değerini 3 ya da daha büyük seçiniz veya \"Sayılarda sıfır "
               "bulunsun\" kutusunu işaretleyiniz.";
    }
    return {};
}

} // namespace sidebyside
