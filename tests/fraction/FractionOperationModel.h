// SPDX-License-Identifier: GPL-3.0-or-later
// An independent model of the sixteen fraction operation generators for the tests: each
// generator written out step by step from its description, drawing from its own Random, so
// that a sheet can be compared draw for draw.
#pragma once

#include "common/Random.h"
#include "fraction/FractionOperationProblems.h"

#include <algorithm>
#include <array>
#include <string>

namespace model {

struct Numbers {
    int w1 = 0, n1 = 0, d1 = 0, w2 = 0, n2 = 0, d2 = 0;
};

// The sixteen generators in the order of the window's dispatch table.
struct Case {
    const char* operation;
    const char* kind;
    const char* denominators;
};

inline constexpr std::array<Case, 16> cases{{
    {"Toplama", "Basit Kesir", "Paydaları Eşit"},
    {"Toplama", "Basit Kesir", "Paydaları Farklı"},
    {"Toplama", "Basit Kesir", "Paydaları Birbirinin Katı"},
    {"Toplama", "Tam Sayılı Kesir", "Paydaları Eşit"},
    {"Toplama", "Tam Sayılı Kesir", "Paydaları Farklı"},
    {"Toplama", "Tam Sayılı Kesir", "Paydaları Birbirinin Katı"},
    {"Çıkarma", "Basit Kesir", "Paydaları Eşit"},
    {"Çıkarma", "Basit Kesir", "Paydaları Farklı"},
    {"Çıkarma", "Basit Kesir", "Paydaları Birbirinin Katı"},
    {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Eşit"},
    {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Farklı"},
    {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Birbirinin Katı"},
    {"Çarpma", "Basit Kesir", ""},
    {"Çarpma", "Tam Sayılı Kesir", ""},
    {"Bölme", "Basit Kesir", ""},
    {"Bölme", "Tam Sayılı Kesir", ""},
}};

class Generators {
public:
    explicit Generators(Random& random) : r_(random) {}

    Numbers draw(int index) {
        Numbers x;
        switch (index) {
        case 0: // addition, proper, equal
            x.d1 = x.d2 = R(8) + 2;
            x.n1 = R(x.d1 - 1) + 1;
            x.n2 = R(x.d2 - 1) + 1;
            break;
        case 1:
        case 2:
            denominators(x, index == 1);
            x.n1 = R(x.d1 - 1) + 1;
            x.n2 = R(x.d2 - 1) + 1;
            break;
        case 3: // addition, mixed, equal: the whole parts come last
            x.d1 = x.d2 = R(10) + 2;
            x.n1 = R(x.d1 - 1) + 1;
            x.n2 = R(x.d2 - 1) + 1;
            x.w1 = R(5);
            x.w2 = R(5);
            break;
        case 4:
        case 5:
            x.w1 = R(5);
            x.w2 = R(5);
            denominators(x, index == 4);
            x.n1 = R(x.d1 - 1) + 1;
            x.n2 = R(x.d2 - 1) + 1;
            break;
        case 6: // subtraction, proper, equal
            x.d1 = x.d2 = R(7) + 3;
            x.n1 = R(x.d1 - 2) + 2;
            x.n2 = R(x.n1 - 1) + 1;
            break;
        case 7:
        case 8: {
            denominators(x, index == 7);
            x.n2 = R(x.d2 - 1) + 1;
            const int drawn = R(5);
            x.n1 = std::min(x.d1, drawn + x.n2 * x.d1 / x.d2 + 1);
            break;
        }
        case 9: { // subtraction, mixed, equal
            x.w1 = R(5);
            x.w2 = R(x.w1 + 1);
            const int d = R(8) + 2;
            x.d1 = x.d2 = d;
            x.n1 = R(d - 1) + 2;
            if (x.w1 == x.w2) {
                x.n2 = R(x.n1 - 1) + 1;
            } else {
                x.n2 = R(d * (x.w1 - x.w2)) + 1;
                if (x.n2 > d) {
                    x.n2 = R(x.n1 - 1) + 1;
                }
            }
            break;
        }
        case 10:
        case 11:
            x.w1 = R(5);
            x.w2 = R(x.w1 + 1);
            denominators(x, index == 10);
            x.n1 = R(x.d1 - 1) + 2;
            if (x.w1 == x.w2) {
                x.n2 = R(x.n1 * x.d2 / x.d1 + 1) + 1;
            } else {
                x.n2 = R((x.w1 * x.d1 + x.n1) * x.d2 / x.d1 - x.w2 * x.d2 + 1) + 1;
                if (x.n2 > x.d2) {
                    x.n2 = R(x.d2 - 1) + 1;
                }
            }
            if (x.n1 >= x.d1) {
                x.n1 = R(x.d1 - 1) + 1;
                x.w1 += 1;
            }
            if ((x.w1 * x.d1 + x.n1) * x.d2 <= (x.w2 * x.d2 + x.n2) * x.d1) {
                x.w1 += 1;
            }
            break;
        default: // multiplication and division; the mixed kinds draw the whole parts first
            if (index % 2 == 1) {
                x.w1 = R(5);
                x.w2 = R(5);
            }
            x.d1 = R(5) + 2;
            x.d2 = R(5) + 2;
            x.n1 = R(x.d1 - 1) + 1;
            x.n2 = R(x.d2 - 1) + 1;
            break;
        }
        return x;
    }

private:
    int R(int n) { return r_.RandomBelow(n); }

    // The different-denominator draw opens with an extra R(2) that may give two
    // independent denominators; then both draws share the multiple branch.
    void denominators(Numbers& x, bool different) {
        if (different && R(2) == 0) {
            x.d1 = R(4) + 2;
            x.d2 = R(4) + 2;
            return;
        }
        if (R(2) != 0) {
            x.d1 = R(4) + 2;
            x.d2 = x.d1 * (R(3) + 2);
        } else {
            x.d2 = R(4) + 2;
            x.d1 = x.d2 * (R(3) + 2);
        }
    }

    Random& r_;
};

inline std::string sign(int index) {
    if (index < 6) {
        return "+";
    }
    if (index < 12) {
        return "-";
    }
    return index < 14 ? "x" : "÷";
}

inline FractionProblem texts(const Numbers& x, int index) {
    FractionProblem p;
    p.Numerator1 = std::to_string(x.n1);
    p.Denominator1 = std::to_string(x.d1);
    p.Whole1 = x.w1 == 0 ? "" : std::to_string(x.w1);
    p.OperatorText = x.w2 == 0 ? sign(index) : sign(index) + " " + std::to_string(x.w2);
    p.Numerator2 = std::to_string(x.n2);
    p.Denominator2 = std::to_string(x.d2);
    return p;
}

// The table one preparation of generator index fills from the given random source.
inline FractionProblemTable sheet(int index, Random& random) {
    Generators generators(random);
    FractionProblemTable table;
    for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
        table[k] = texts(generators.draw(index), index);
    }
    return table;
}

} // namespace model
