// SPDX-License-Identifier: GPL-3.0-or-later
// A second, plain writing of the fraction exercise draws for the tests: every R(n) spelled
// out in the order the sheet promises, so that a reordered, added or dropped draw in the
// generators shows up as a different sheet.
#pragma once

#include "common/Random.h"
#include "fraction/FractionExerciseDraw.h"
#include "fraction/FractionExerciseProblems.h"

#include <string>

namespace model {

// Rebuilds an exercise sheet from a random stream, one small function for each step of the draw.
// The sheet function fills the problems in order through entry, which picks the exercise and calls
// draw, toImproper, toMixed or simplify for the numbers and show or wording for the texts. They
// share one generator, so a single extra or missing draw shifts whatever is drawn after it.
inline int R(Random& r, int n) {
    return r.RandomBelow(n);
}

inline std::string num(int v) {
    return std::to_string(v);
}

inline DrawnFraction draw(Random& r, FractionKind kind, int d) {
    DrawnFraction f{0, d, 0};
    // With d = 5 an improper numerator is 5 to 9 and any other 1 to 4.
    f.numerator = kind == FractionKind::Improper ? R(r, d) + d : R(r, d - 1) + 1;
    if (kind == FractionKind::Mixed) {
        f.wholePart = R(r, 5) + 1;
    }
    if (kind == FractionKind::Any) {
        if (R(r, 3) == 1) {
            f.wholePart = R(r, 5) + 1;
        }
        // The second draw happens only when no whole part came up. It replaces the numerator drawn
        // above, whose draw still counts in the stream.
        if (f.wholePart == 0 && R(r, 2) == 1) {
            f.numerator = R(r, d) + d;
        }
    }
    return f;
}

inline std::string wording(Random& r, const DrawnFraction& f) {
    std::string t = f.wholePart ? num(f.wholePart) + " tam " : "";
    const int b = f.denominator;
    if (R(r, 2) == 1) {
        return t + num(f.numerator) + " bölü " + num(b);
    }
    // The suffix follows how the Turkish numeral is spoken, as in "5'te 3", "6'da 1" and "7'de 2".
    const char* suffix = b >= 3 && b <= 5 ? "'te " : b == 6 || b == 9 ? "'da " : "'de ";
    return t + num(b) + suffix + num(f.numerator);
}

inline ExerciseProblem show(const DrawnFraction& f, std::string side) {
    return {num(f.numerator), num(f.denominator), f.wholePart ? num(f.wholePart) : "",
            std::move(side)};
}

inline DrawnFraction toImproper(Random& r) {
    const int d = R(r, 8) + 2;
    const int a = R(r, d - 1) + 1;
    const int w = R(r, 5) + 1;
    return {a, d, w};
}

inline DrawnFraction toMixed(Random& r) {
    const int d = R(r, 8) + 2;
    const int q = R(r, 5) + 1;
    // The remainder may be 0, so the quotient can come out whole: d = 3, q = 4 gives 12/3, or 14/3
    // with a remainder of 2.
    const int rest = R(r, d);
    return {d * q + rest, d, 0};
}

inline ExerciseProblem simplify(Random& r, FractionKind kind) {
    const int d = R(r, 5) + 2;
    DrawnFraction f = draw(r, kind, d);
    const int m = R(r, 3) + 2;
    // Drawn even when the sheet asks for division by m alone, so both wordings use up the same
    // number of draws. From 3/4 with m = 2 and o = 3 come 6/8, or 18/24 for the simplest form.
    const int o = R(r, 3) + 2;
    const bool fully = R(r, 5) == 1;
    const int by = fully ? m * o : m;
    f.numerator *= by;
    f.denominator *= by;
    return show(f, fully ? "kesrini en sade hale getiriniz."
                         : "kesrini " + num(m) + " ile sadeleştiriniz.");
}

// One entry of the sheet of the kind named by the list text.
inline ExerciseProblem entry(Random& r, const std::string& kindText, FractionKind kind) {
    if (kindText == "Bileşik Kesre Çevirme") {
        return show(toImproper(r), " ");
    }
    if (kindText == "Tam Kesre Çevirme") {
        return show(toMixed(r), " ");
    }
    if (kindText == "Sadeleştirme") {
        return simplify(r, kind);
    }
    // The kinds handled above draw their own denominators and must return before this point. A
    // mixed sheet draws f here even if the case chosen below then discards it.
    const int d = R(r, 8) + 2;
    const DrawnFraction f = draw(r, kind, d);
    if (kindText == "Şekil Çizme" || kindText == "Kesir Okuma") {
        return show(f, " ");
    }
    if (kindText == "Kesir Yazma") {
        return {"", "", "", wording(r, f)};
    }
    if (kindText == "Genişletme") {
        return show(f, "kesrini " + num(R(r, 5) + 2) + " ile genişletiniz.");
    }
    switch (R(r, 7)) { // "Karışık Alıştırmalar"
    case 0:
        return show(f, "Kesrinin şeklini çiziniz.");
    case 1:
        return show(f, "Kesrinin okunuşunu yazınız.");
    case 2:
        return {"", "", "", "\"" + wording(r, f) + "\" kesrini yazınız."};
    case 3:
        return show(toImproper(r), " kesrini bileşik kesre çeviriniz.");
    case 4:
        return show(toMixed(r), " kesrini tam kesre çeviriniz.");
    case 5:
        return show(f, "kesrini " + num(R(r, 5) + 2) + " ile genişletiniz.");
    default:
        return simplify(r, kind);
    }
}

inline ExerciseProblems sheet(Random& r, const std::string& kindText, FractionKind kind) {
    ExerciseProblems problems;
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        problems[k] = entry(r, kindText, kind);
    }
    return problems;
}

} // namespace model
