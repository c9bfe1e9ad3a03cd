// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseGenerators.h"

#include "common/Random.h"
#include "common/Text.h"
#include "fraction/FractionWording.h"

#include <functional>

namespace {

// Denominators 2 to 9, as every generator but simplifying draws them.
int drawDenominator(Random& random) {
    // The lower bound of 2 matters: a proper numerator is drawn with RandomBelow(d - 1), which for
    // d = 2 still leaves one choice, 1/2.
    return random.RandomBelow(8) + 2;
}

// A whole part of 0 becomes an empty text rather than "0"; the answer key reads an empty text back
// as 0.
ExerciseProblem shown(const DrawnFraction& f, std::string sideText) {
    return {decimal(f.numerator), decimal(f.denominator),
            f.wholePart == 0 ? std::string() : decimal(f.wholePart), std::move(sideText)};
}

// A mixed number to turn into an improper fraction: the whole part is always there.
DrawnFraction mixedNumberToConvert(Random& random) {
    // The order of the draws is part of the result: swapping them gives other problems for the
    // same random sequence. With d = 4, draws of 2 and then 1 give numerator 3 and whole part 2,
    // so 2 3/4.
    const int d = drawDenominator(random);
    const int numerator = random.RandomBelow(d - 1) + 1;
    const int wholePart = random.RandomBelow(5) + 1;
    return {numerator, d, wholePart};
}

// An improper fraction from d to 6d - 1 over d, to turn into a mixed number.
DrawnFraction improperToConvert(Random& random) {
    const int d = drawDenominator(random);
    // Quotient 1 to 5 and a remainder below d keep the value at 1 or more: d = 8, quotient 4 and
    // remainder 4 give 36/8. The remainder may be 0, as in 16/8, and the answer is then a whole
    // number without a fraction part.
    const int quotient = random.RandomBelow(5) + 1;
    const int numerator = d * quotient + random.RandomBelow(d);
    return {numerator, d, 0};
}

// The answer key reads the factor back out of this sentence, from the digits after "kesrini ", and
// knows the exercise by its ending. Reword it only together with factorIn and exerciseOfSideText.
std::string expandText(int factor) {
    return "kesrini " + decimal(factor) + " ile genişletiniz.";
}

ExerciseProblem expandingProblem(Random& random, FractionKind kind) {
    // The fraction is drawn before the factor of 2 to 6. The problem shows the fraction as drawn;
    // the multiplied one appears only in the key.
    const DrawnFraction f = drawFraction(random, kind, drawDenominator(random));
    const int factor = random.RandomBelow(5) + 2;
    return shown(f, expandText(factor));
}

// A fraction over 2 to 6 multiplied up by m (or by m and o), to simplify back.
ExerciseProblem simplifyingProblem(Random& random, FractionKind kind) {
    const int base = random.RandomBelow(5) + 2;
    DrawnFraction f = drawFraction(random, kind, base);
    const int m = random.RandomBelow(3) + 2;
    // Drawn even where only m is used, so each problem takes this draw from the random source;
    // moving it into the branch below would change the problems that follow.
    const int o = random.RandomBelow(3) + 2;
    // One outcome in five asks for the simplest form. 2/4 with m = 3 and o = 2 becomes 12/24,
    // whose answer is 1/2 and not the drawn 2/4, which is why the key takes the greatest common
    // divisor there. The whole part is not multiplied.
    if (random.RandomBelow(5) == 1) {
        f.numerator *= m * o;
        f.denominator *= m * o;
        return shown(f, "kesrini en sade hale getiriniz.");
    }
    // Since m was multiplied in, dividing by it comes out even: 3/5 with m = 4 is shown as 12/20.
    // The answer is the drawn fraction, which may itself be reducible.
    f.numerator *= m;
    f.denominator *= m;
    return shown(f, "kesrini " + decimal(m) + " ile sadeleştiriniz.");
}

// One entry of the mixed sheet: a fraction drawn first, then the exercise type. Types 3, 4
// and 6 draw their own fraction, so the first one is discarded there.
ExerciseProblem mixedProblem(Random& random, FractionKind kind) {
    // Where this fraction is discarded, its draws have still advanced the random source, so
    // drawing it only when needed would alter the later problems.
    const DrawnFraction f = drawFraction(random, kind, drawDenominator(random));
    switch (random.RandomBelow(7)) {
    case 0:
        // The key has no test for this sentence; it reaches the drawing exercise as the fallback
        // of exerciseOfSideText.
        return shown(f, "Kesrinin şeklini çiziniz.");
    case 1:
        return shown(f, "Kesrinin okunuşunu yazınız.");
    case 2: {
        // The number fields stay empty so that the fraction isn't given away. The quotes are
        // needed too: the key cuts the wording out between them.
        const std::string wording =
            FractionWording(random, f.wholePart, f.numerator, f.denominator);
        return {"", "", "", "\"" + wording + "\" kesrini yazınız."};
    }
    case 3:
        // The leading blank belongs to the text, as the key compares the whole string, blank
        // included. The same holds for the next case.
        return shown(mixedNumberToConvert(random), " kesrini bileşik kesre çeviriniz.");
    case 4:
        return shown(improperToConvert(random), " kesrini tam kesre çeviriniz.");
    case 5: {
        const int factor = random.RandomBelow(5) + 2;
        return shown(f, expandText(factor));
    }
    default:
        return simplifyingProblem(random, kind);
    }
}

// Calls next once per entry, in ascending order, so the problems follow the order of the random
// draws. Entry 0 is left untouched. The callers' lambdas capture by reference, which is fine
// because next is not kept after the call.
void fillEntries(ExerciseProblems& problems, const std::function<ExerciseProblem()>& next) {
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        problems[k] = next();
    }
}

std::string fractionDisplay(ExerciseProblems& problems, Random& random, FractionKind kind,
                            std::string title) {
    // The side text is one blank, not an empty string; the key page takes a text of blanks only as
    // leaving that line free for the reading.
    fillEntries(problems,
                [&] { return shown(drawFraction(random, kind, drawDenominator(random)), " "); });
    return title;
}

} // namespace

std::string shapeDrawingExercises(ExerciseProblems& problems, Random& random, FractionKind kind) {
    return fractionDisplay(problems, random, kind, "Aşağıdaki kesirlerin şekillerini çiziniz.");
}

std::string fractionReadingExercises(ExerciseProblems& problems, Random& random,
                                     FractionKind kind) {
    return fractionDisplay(problems, random, kind, "Aşağıdaki kesirlerin okunuşunu yazınız.");
}

std::string fractionWritingExercises(ExerciseProblems& problems, Random& random,
                                     FractionKind kind) {
    fillEntries(problems, [&] {
        const DrawnFraction f = drawFraction(random, kind, drawDenominator(random));
        // Here the side text is the bare wording without quotes, and the key then parses all of
        // it.
        return ExerciseProblem{"", "", "",
                               FractionWording(random, f.wholePart, f.numerator, f.denominator)};
    });
    return "Aşağıdaki kesirleri yazınız.";
}

// The unnamed FractionKind is there only so that the function fits the ExerciseGenerator pointer
// in the table.
std::string toImproperExercises(ExerciseProblems& problems, Random& random, FractionKind) {
    fillEntries(problems, [&] { return shown(mixedNumberToConvert(random), " "); });
    return "Aşağıdaki tam kesirleri bileşik kesre çeviriniz.";
}

std::string toMixedNumberExercises(ExerciseProblems& problems, Random& random, FractionKind) {
    fillEntries(problems, [&] { return shown(improperToConvert(random), " "); });
    return "Aşağıdaki bileşik kesirleri tam kesre çeviriniz.";
}

std::string expandingExercises(ExerciseProblems& problems, Random& random, FractionKind kind) {
    fillEntries(problems, [&] { return expandingProblem(random, kind); });
    return "Aşağıdaki kesirleri genişletiniz.";
}

std::string simplifyingExercises(ExerciseProblems& problems, Random& random, FractionKind kind) {
    fillEntries(problems, [&] { return simplifyingProblem(random, kind); });
    return "Aşağıdaki kesirleri sadeleştiriniz.";
}

std::string mixedExercises(ExerciseProblems& problems, Random& random, FractionKind kind) {
    // The fraction kind doesn't reach the two conversion types, so a sheet of proper fractions can
    // still contain mixed numbers and improper fractions.
    fillEntries(problems, [&] { return mixedProblem(random, kind); });
    return "Aşağıdaki alıştırmaları yapınız.";
}

// Printed sheet codes name these by their place (sheet/SheetCodeLayout.h): append only, new
// ones at the end; never insert, remove or reorder one.
const std::vector<ExerciseKind>& exerciseKinds() {
    // The texts are also compared literally in exerciseOfKind of the answer key. A kind renamed
    // only here would no longer be recognised there, and its problems would be judged by their
    // side texts.
    static const std::vector<ExerciseKind> kinds = {
        {.text = "Karışık Alıştırmalar", .generate = mixedExercises, .usesFractionKind = true},
        {.text = "Şekil Çizme", .generate = shapeDrawingExercises, .usesFractionKind = true},
        {.text = "Kesir Okuma", .generate = fractionReadingExercises, .usesFractionKind = true},
        {.text = "Kesir Yazma", .generate = fractionWritingExercises, .usesFractionKind = true},
        {.text = "Bileşik Kesre Çevirme",
         .generate = toImproperExercises,
         .usesFractionKind = false},
        {.text = "Tam Kesre Çevirme",
         .generate = toMixedNumberExercises,
         .usesFractionKind = false},
        {.text = "Genişletme", .generate = expandingExercises, .usesFractionKind = true},
        {.text = "Sadeleştirme", .generate = simplifyingExercises, .usesFractionKind = true},
    };
    return kinds;
}

std::vector<std::string> exerciseKindTexts() {
    std::vector<std::string> texts;
    for (const auto& kind : exerciseKinds()) {
        texts.emplace_back(kind.text);
    }
    return texts;
}

// The pointer leads into the static table, so it stays valid and must not be deleted. The match is
// exact, case included; callers have to handle nullptr.
const ExerciseKind* exerciseKindFromText(std::string_view text) {
    for (const auto& kind : exerciseKinds()) {
        if (kind.text == text) {
            return &kind;
        }
    }
    return nullptr;
}
