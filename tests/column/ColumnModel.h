// SPDX-License-Identifier: GPL-3.0-or-later
// An independent model of the column sheets, written straight from the description of each
// kind: it reads the answers as texts, applies the range rule, and draws every number in
// the described order. Tests compare the sheets entry by entry with it.
#pragma once

#include "common/Random.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace model {

// Draws all the problems of one sheet from the caller's random generator. draw() chooses a branch
// by operation and kind, puts the answers through ranged(), then takes each number through below()
// and appends the pair to the sheet. The generator's state carries over from draw to draw, so the
// order and number of calls, rejected draws included, decide every later number. Rewriting a
// redraw loop as a direct formula would therefore change the sheet even if the range stayed the
// same.
struct Entry {
    long long first = 0;
    long long second = 0;
};

// Divisions leave ruleWidth and sign at their defaults. Entries count from 0, so problem k is
// entries[k - 1].
struct Sheet {
    std::vector<Entry> entries; // problem 1 first
    int ruleWidth = -1;         // -1: no SetRuleAndSign
    std::string sign;
};

// Gives 1 for n of 0 or less. The largest power asked for here is p10(9).
inline long long p10(int n) {
    long long v = 1;
    while (n-- > 0) {
        v *= 10;
    }
    return v;
}

// The limit is narrowed to int, so it must fit one; the largest passed here is 1,000,000,000.
inline int below(Random& r, long long n) {
    return r.RandomBelow(static_cast<int>(n));
}

// A number answer: plain digits convert, anything outside [lo, hi] becomes fb.
inline int ranged(int value, int lo, int hi, int fb) {
    // An answer outside the range is replaced, not clamped: 12 with range 2 to 9 and fallback 4
    // becomes 4, not 9.
    return value < lo || value > hi ? fb : value;
}

// One kind of one window, its answers already converted (before the range rule).
inline Sheet draw(const std::string& op, const std::string& kind, bool full, std::vector<int> a,
                  bool yes, Random& r) {
    // The answers are read by position without a size check, so the caller must supply as many as
    // the chosen kind reads: from none up to three.
    Sheet s;
    auto put = [&](long long x, long long y) { s.entries.push_back({x, y}); };
    // Works from the last digit down to the units: {3, 2, 1} gives 123.
    auto digitsValue = [](const std::vector<int>& d) { // d[0] = units
        long long v = 0;
        for (int j = static_cast<int>(d.size()) - 1; j >= 0; --j) {
            v = v * 10 + d[static_cast<std::size_t>(j)];
        }
        return v;
    };
    const int n50 = 50;
    const int nDiv = full ? 30 : 35;
    // The kind alone is not enough, since "Tek Basamaklı Sayılarla" occurs under three operations.
    // The last branch of each operation tests no kind, so it must stay after its siblings, and a
    // misspelt kind ends up there.
    if (op == "Toplama" && kind == "Tek Basamaklı Sayılarla") {
        int m = ranged(a[0], 3, 9, 9);
        for (int k = 0; k < n50; ++k) {
            // The limit is m + 1 so that m itself can be drawn. Without Yes, zeros are thrown away
            // and drawn again.
            int x = below(r, m + 1);
            while (!yes && x == 0)
                x = below(r, m + 1);
            int y = below(r, m + 1);
            while (!yes && y == 0)
                y = below(r, m + 1);
            put(x, y);
        }
        s.ruleWidth = full ? 30 : 20;
        s.sign = "+";
    } else if (op == "Toplama" && kind == "Eldesiz Toplama") {
        int n = full ? ranged(a[0], 2, 4, 3) : ranged(a[0], 2, 9, 4);
        // The first number must have more than h digits, the second at least h, and the second is
        // then cut to the first's length. With n = 3, h is 1, so the lengths are 2 to 3 and 1 to 3
        // before the cut.
        int h = n / 2;
        for (int k = 0; k < n50; ++k) {
            int l1 = below(r, n) + 1;
            while (l1 <= h)
                l1 = below(r, n) + 1;
            int l2 = below(r, n) + 1;
            while (l2 < h)
                l2 = below(r, n) + 1;
            l2 = std::min(l2, l1);
            std::vector<int> f, g;
            for (int j = 0; j < l1; ++j) {
                // Digits stop at 8. A 9 in the first number would leave only 0 for the digit below
                // it, and the loop for the second number's leading digit could never end.
                int d = below(r, 9);
                while (j == l1 - 1 && d == 0)
                    d = below(r, 9);
                f.push_back(d);
            }
            for (int j = 0; j < l2; ++j) {
                int d;
                for (;;) {
                    // The limit keeps each column's sum at 9 or less, so nothing carries: under a
                    // 6 only 0 to 3 can come. A 0 is drawn once more and the second result stands,
                    // except in the leading place, where the whole attempt repeats until it is not
                    // 0.
                    d = below(r, 10 - f[static_cast<std::size_t>(j)]);
                    if (d == 0)
                        d = below(r, 10 - f[static_cast<std::size_t>(j)]);
                    if (!(j == l2 - 1 && d == 0))
                        break;
                }
                g.push_back(d);
            }
            put(digitsValue(f), digitsValue(g));
        }
        // The width follows the answer n, not the lengths drawn, so one rule serves the whole
        // sheet: n = 3 on the full page gives 52.
        s.ruleWidth = 10 * n + (full ? 22 : 10);
        s.sign = "+";
    } else if (op == "Toplama" && kind == "Eldeli Toplama (Basit)") {
        for (int k = 0; k < n50; ++k) {
            int u = below(r, 10);
            // The units digit cannot be 0, because no single digit b could then bring the sum to
            // 10 and the loop for b would never end. With u = 1 only b = 9 is accepted.
            while (u == 0)
                u = below(r, 10);
            int t = below(r, 10);
            while (t == 0)
                t = below(r, 10);
            int b = below(r, 10);
            while (u + b < 10)
                b = below(r, 10);
            put(t * 10 + u, b);
        }
        s.ruleWidth = full ? 40 : 30;
        s.sign = "+";
    } else if (op == "Toplama") { // "Eldeli sayılarla karışık"
        int n = full ? ranged(a[0], 2, 6, 3) : ranged(a[0], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            long long x = below(r, p10(n));
            while (x == 0)
                x = below(r, p10(n));
            long long y = below(r, p10(n));
            // Since x is at least 1, some y from 1 to x is always available and the loop can end.
            while (y == 0 || y > x)
                y = below(r, p10(n));
            put(x, y);
        }
        s.ruleWidth = 10 * n + (full ? 22 : 10);
        s.sign = "+";
    } else if (op == "Çıkarma" && kind == "Tek Basamaklı Sayılarla") {
        int m = ranged(a[0], 2, 9, 9);
        // z is the smallest second number allowed. With m = 9 and z = 1, x runs from 2 to 8 and y
        // from 1 to 8. If x < y both are drawn again, so a rejected pair uses two draws.
        int z = yes ? 0 : 1;
        for (int k = 0; k < n50; ++k) {
            long long x, y;
            do {
                x = below(r, m - 1 - z) + 1 + z;
                y = below(r, m - z) + z;
            } while (x < y);
            put(x, y);
        }
        s.ruleWidth = full ? 30 : 25;
        s.sign = "-";
    } else if (op == "Çıkarma" && kind == "20'den küçük sayılar ile") {
        for (int k = 0; k < n50; ++k) {
            int x = below(r, 20);
            while (x < 10)
                x = below(r, 20);
            // The first number is 10 to 19 and the second 1 to 9, so the difference is at least 1.
            put(x, below(r, 9) + 1);
        }
        s.ruleWidth = full ? 40 : 30;
        s.sign = "-";
    } else if (op == "Çıkarma" && kind == "Onluk bozmadan çıkarma") {
        int n = full ? ranged(a[0], 2, 4, 3) : ranged(a[0], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            int l1 = below(r, n - 1) + 2;
            // The second number has from 2 digits up to the length of the first, so every digit of
            // it has one above it to bound it.
            int l2 = below(r, l1 - 1) + 2;
            std::vector<int> f, g;
            for (int j = 0; j < l1; ++j)
                f.push_back(below(r, 9) + 1);
            // Each digit is between 1 and the one above it, so no column needs a borrow. The first
            // number's digits must all be drawn before these.
            for (int j = 0; j < l2; ++j)
                g.push_back(below(r, f[static_cast<std::size_t>(j)]) + 1);
            put(digitsValue(f), digitsValue(g));
        }
        s.ruleWidth = 10 * n + (full ? 22 : 10);
        s.sign = "-";
    } else if (op == "Çıkarma") { // "Onluk bozarak çıkarma"
        int n = full ? ranged(a[0], 2, 4, 3) : ranged(a[0], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            long long x = below(r, p10(n) - 1) + 1;
            // y lies between 1 and x, so the difference may be 0 but is never negative.
            put(x, below(r, x) + 1);
        }
        s.ruleWidth = 10 * n + (full ? 22 : 10);
        s.sign = "-";
    } else if (op == "Çarpma" && kind == "Tek Basamaklı Sayılarla") {
        int m = ranged(a[0], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            long long x = below(r, m - 1) + 2;
            put(x, below(r, m - 1) + 2);
        }
        s.ruleWidth = full ? 30 : 25;
        s.sign = "x";
    } else if (op == "Çarpma" && kind == "Çarpım tablosu") {
        int m = ranged(a[0], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            long long table = below(r, m - 1) + 2;
            // The table's number is printed second but drawn first; drawing it inside this call
            // would change the order.
            put(below(r, 8) + 2, table);
        }
        s.ruleWidth = full ? 30 : 25;
        s.sign = "x";
    } else if (op == "Çarpma" && kind == "Eldesiz çarpma") {
        int n = full ? ranged(a[0], 2, 4, 3) : ranged(a[0], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            int m = below(r, 3) + 2;
            int len = below(r, n - 1) + 2;
            long long v = 0;
            for (int i = 0; i < len; ++i) {
                int d = below(r, 10);
                // Keeps each digit's product at 9 or less so that nothing carries: with m = 4 only
                // 0, 1 and 2 pass, and 0 is refused in the leading place. Digits are drawn from
                // the left here, unlike the kinds that use digitsValue.
                while (d * m > 9 || (i == 0 && d == 0))
                    d = below(r, 10);
                v = v * 10 + d;
            }
            put(v, m);
        }
        s.ruleWidth = 10 * n + (full ? 22 : 10);
        s.sign = "x";
    } else if (op == "Çarpma" && kind == "Tek basamaklı sayı ile eldeli") {
        int aa = full ? ranged(a[0], 2, 4, 3) : ranged(a[0], 2, 9, 4);
        int b = ranged(a[1], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            long long x = below(r, p10(aa) - 1) + 1;
            put(x, below(r, b - 1) + 2);
        }
        s.ruleWidth = 10 * aa + (full ? 22 : 10);
        s.sign = "x";
    } else if (op == "Çarpma" && kind == "Çok basamaklı sayılarla basit") {
        // The third answer is the highest digit allowed, not a length. These ranges do not depend
        // on the paper.
        int l1 = ranged(a[0], 2, 5, 3), l2 = ranged(a[1], 2, 4, 3), d = ranged(a[2], 2, 9, 5);
        for (int k = 0; k < n50; ++k) {
            long long x = 0, y = 0;
            for (int j = 0; j < l1; ++j)
                x += below(r, d + 1) * p10(j);
            for (int j = 0; j < l2; ++j)
                y += below(r, d + 1) * p10(j);
            // Below 10 every digit above the units came out 0; adding 10 makes it a two-digit
            // number, so 7 becomes 17 and 0 becomes 10.
            if (x < 10)
                x += 10;
            if (y < 10)
                y += 10;
            if (y >= x)
                put(y, x);
            else
                put(x, y);
        }
        // The larger number is put on top whichever was drawn first, so the rule must cover the
        // longer of the two lengths.
        s.ruleWidth = 10 * std::max(l1, l2) + 22;
        s.sign = "x";
    } else if (op == "Çarpma") { // "Çok basamaklı sayılarla eldeli"
        int l1 = full ? ranged(a[0], 2, 5, 3) : ranged(a[0], 2, 9, 4);
        int l2 = full ? ranged(a[1], 2, 4, 3) : ranged(a[1], 2, 9, 4);
        for (int k = 0; k < n50; ++k) {
            // Leaves out one-digit numbers without redrawing: for l1 = 2 the limit is 90 and the
            // result 10 to 99.
            long long x = below(r, p10(l1) - 10) + 10;
            long long y = below(r, p10(l2) - 10) + 10;
            if (y >= x)
                put(y, x);
            else
                put(x, y);
        }
        s.ruleWidth = 10 * std::max(l1, l2) + (full ? 22 : 10);
        s.sign = "x";
    } else if (kind == "Temel bölme (2-3. sınıf)") {
        int dd = ranged(a[0], 2, 9, 4), q = ranged(a[1], 2, 9, 4);
        for (int k = 0; k < nDiv; ++k) {
            long long div = below(r, dd - 1) + 2;
            long long quo = below(r, q - 1) + 2;
            long long rem = yes ? below(r, div) : 0;
            // The dividend is built from its answer, and the remainder stays below the divisor: 6
            // * 7 + 5 gives 47 ÷ 6. Without Yes no remainder is drawn, which also shifts all the
            // draws that follow.
            put(div * quo + rem, div);
        }
    } else { // "İleri seviye bölme (3-4-5. sınıf)"
        int n = full ? ranged(a[0], 2, 6, 2) : ranged(a[0], 2, 9, 4);
        int kk = full ? ranged(a[1], 1, 4, 2) : ranged(a[1], 1, 9, 2);
        // Keeps the divisor's digit count below n: with n = 4, an answer of 2 stays 2 and 4
        // becomes 1. The quotient's limit below is then above 1, so its loop can find a value
        // other than 0.
        int k2 = kk % n == 0 ? 1 : kk % n;
        for (int k = 0; k < nDiv; ++k) {
            long long div = below(r, p10(k2) - 2) + 2;
            long long quo = 0;
            while (quo == 0)
                quo = below(r, p10(n) / div);
            // This remainder comes from RandomLong, not below() as in the basic division; the two
            // calls are not interchangeable if the draws are to match.
            long long rem = yes ? r.RandomLong() % div : 0;
            put(div * quo + rem, div);
        }
    }
    return s;
}

} // namespace model
