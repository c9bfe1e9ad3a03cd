// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseKey.h"

#include "common/Rational.h"
#include "common/Text.h"
#include "fraction/FractionWording.h"

#include <numeric>
#include <optional>

namespace {

using Exercise = AskedExercise;

// The numeric form of a problem's or an answer's texts. A whole of 0 means that there is no whole
// part.
struct Fraction {
    long long whole = 0;
    long long numerator = 0;
    long long denominator = 0;
};

// An empty field counts as 0. Text that doesn't begin with a number makes std::stoll throw, so
// only number fields belong here.
long long number(const std::string& text) {
    return text.empty() ? 0 : std::stoll(text);
}

Fraction shown(const ExerciseProblem& p) {
    return {number(p.WholePart), number(p.Numerator), number(p.Denominator)};
}

// The reverse of shown: a whole part of 0 is left empty, while the numerator and denominator are
// written even when 0.
ExerciseKeyEntry fractionEntry(const Fraction& f) {
    return {.Whole = f.whole == 0 ? "" : decimal(f.whole),
            .Numerator = decimal(f.numerator),
            .Denominator = decimal(f.denominator)};
}

// The factor in "kesrini 3 ile genişletiniz." or "kesrini 2 ile sadeleştiriniz.".
long long factorIn(const std::string& sideText) {
    const std::string_view prefix = "kesrini ";
    std::size_t at = sideText.find(prefix);
    at = at == std::string::npos ? 0 : at + prefix.size();
    long long factor = 0;
    // Builds the number digit by digit and stops at the first other character: "12 ile" gives 1,
    // then 12. Without a digit the result is 0, which simplified takes as "don't divide".
    while (at < sideText.size() && sideText[at] >= '0' && sideText[at] <= '9') {
        factor = factor * 10 + (sideText[at++] - '0');
    }
    return factor;
}

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The texts must equal those of exerciseKinds(). "Karışık Alıştırmalar" is absent on purpose: the
// empty result tells askedExercise to look at each problem's side text.
std::optional<Exercise> exerciseOfKind(std::string_view kind) {
    if (kind == "Şekil Çizme") {
        return Exercise::Show;
    }
    if (kind == "Kesir Okuma") {
        return Exercise::Read;
    }
    if (kind == "Kesir Yazma") {
        return Exercise::Write;
    }
    if (kind == "Bileşik Kesre Çevirme") {
        return Exercise::ToImproper;
    }
    if (kind == "Tam Kesre Çevirme") {
        return Exercise::ToMixed;
    }
    if (kind == "Genişletme") {
        return Exercise::Expand;
    }
    if (kind == "Sadeleştirme") {
        return Exercise::Simplify;
    }
    return std::nullopt;
}

// The mixed sheets' side texts, one per exercise type.
Exercise exerciseOfSideText(const std::string& sideText) {
    if (sideText == "Kesrinin okunuşunu yazınız.") {
        return Exercise::Read;
    }
    // The closing quote is part of the ending, so only a sentence with a quoted wording before it
    // matches.
    if (endsWith(sideText, "\" kesrini yazınız.")) {
        return Exercise::Write;
    }
    if (sideText == " kesrini bileşik kesre çeviriniz.") {
        return Exercise::ToImproper;
    }
    if (sideText == " kesrini tam kesre çeviriniz.") {
        return Exercise::ToMixed;
    }
    if (endsWith(sideText, " ile genişletiniz.")) {
        return Exercise::Expand;
    }
    if (endsWith(sideText, " ile sadeleştiriniz.") ||
        sideText == "kesrini en sade hale getiriniz.") {
        return Exercise::Simplify;
    }
    // Any text not matched above counts as drawing, including "Kesrinin şeklini çiziniz." itself.
    return Exercise::Show;
}

// The wording of a writing exercise: the whole side text, or the part between its quotes.
ExerciseKeyEntry writtenFraction(const std::string& sideText) {
    std::string_view wording = sideText;
    if (!wording.empty() && wording.front() == '"') {
        // With the opening quote at 0 and the closing one at c, the wording is c - 1 bytes long
        // from 1 on. If there is no closing quote, the length is huge and substr takes the rest.
        wording = wording.substr(1, wording.find('"', 1) - 1);
    }
    const std::optional<WordedFraction> f = parseFractionWording(wording);
    // A wording that can't be parsed gives an empty entry, which the key page skips.
    if (!f) {
        return {};
    }
    return fractionEntry({f->wholePart, f->numerator, f->denominator});
}

ExerciseKeyEntry simplified(const ExerciseProblem& p) {
    Fraction f = shown(p);
    // A named factor is divided out once and no further: 4/8 by 2 gives 2/4, as the sentence asks.
    // Only the "simplest form" sentence uses the greatest common divisor, so 18/24 becomes 3/4.
    const long long by = p.SideText == "kesrini en sade hale getiriniz."
                             ? std::gcd(f.numerator, f.denominator)
                             : factorIn(p.SideText);
    // Guards the divisions against 0, which comes from a sentence without a factor or from 0/0;
    // the fraction then stays as shown. The whole part is carried over unchanged either way.
    if (by > 0) {
        f.numerator /= by;
        f.denominator /= by;
    }
    return fractionEntry(f);
}

// The mixed number as the pupil converts to it, the fraction part over the same denominator
// (36/8: 4 4/8), and, where that part can be simplified, its simplest form as the text
// ("4 1/2").
ExerciseKeyEntry mixedNumber(const Fraction& f) {
    // A denominator of 0 is replaced by 1 so that the divisions below are defined.
    const long long denominator = f.denominator == 0 ? 1 : f.denominator;
    const long long numerator = f.whole * denominator + f.numerator;
    ExerciseKeyEntry entry{.Whole = decimal(numerator / denominator)};
    // An even division such as 16/8 gives just "2", with the fraction fields left empty.
    if (numerator % denominator == 0) {
        return entry;
    }
    entry.Numerator = decimal(numerator % denominator);
    entry.Denominator = decimal(denominator);
    const MixedNumberTexts simplest = mixedNumberTexts(Rational(numerator, denominator));
    // Reducing changes the denominator exactly when the fraction part can be simplified: 36/8
    // gives 4 4/8 and then 4 1/2, since 2 differs from 8. For 7/4 the denominator stays 4 and Text
    // stays empty.
    if (simplest.denominator != entry.Denominator) {
        entry.Text = simplest.whole + " " + simplest.numerator + "/" + simplest.denominator;
    }
    return entry;
}

ExerciseKeyEntry answer(const ExerciseProblem& p, Exercise exercise) {
    const Fraction f = shown(p);
    switch (exercise) {
    case Exercise::Show:
        return fractionEntry(f);
    case Exercise::Read:
        return {.Text =
                    locativeFractionWording(int(f.whole), int(f.numerator), int(f.denominator))};
    case Exercise::Write:
        return writtenFraction(p.SideText);
    case Exercise::ToImproper:
        // 2 3/4 becomes 2 * 4 + 3 = 11 over 4; the 0 passed as whole part leaves that field empty.
        return fractionEntry({0, f.whole * f.denominator + f.numerator, f.denominator});
    case Exercise::ToMixed:
        return mixedNumber(f);
    case Exercise::Expand: {
        const long long by = factorIn(p.SideText);
        // Only the fraction part is expanded: 1 2/3 by 4 gives 1 8/12.
        return fractionEntry({f.whole, f.numerator * by, f.denominator * by});
    }
    case Exercise::Simplify:
        return simplified(p);
    }
    return {};
}

bool isEmpty(const ExerciseProblem& p) {
    return p.Numerator.empty() && p.Denominator.empty() && p.WholePart.empty() &&
           p.SideText.empty();
}

} // namespace

// The sheet's kind decides first; the side text counts only where the kind names no single
// exercise. The key page calls this too, so an answer's layout matches the way it was computed.
AskedExercise askedExercise(const ExerciseProblem& problem, std::string_view exerciseKind) {
    const std::optional<Exercise> sheetExercise = exerciseOfKind(exerciseKind);
    return sheetExercise ? *sheetExercise : exerciseOfSideText(problem.SideText);
}

std::vector<ExerciseKeyEntry> fractionExerciseKey(const ExerciseProblems& problems,
                                                  std::string_view exerciseKind) {
    // One entry more than there are problems, so that key[k] answers problems[k] without shifting
    // the index.
    std::vector<ExerciseKeyEntry> key(exerciseProblemCount + 1);
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        const ExerciseProblem& problem = problems[static_cast<std::size_t>(k)];
        // Without this skip an empty problem on a mixed sheet would fall back to drawing and get
        // the answer 0/0.
        if (isEmpty(problem)) {
            continue;
        }
        key[static_cast<std::size_t>(k)] = answer(problem, askedExercise(problem, exerciseKind));
    }
    return key;
}
