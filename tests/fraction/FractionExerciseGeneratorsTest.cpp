// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseGenerators.h"
#include "FractionExerciseModel.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Checks the exercise generators: the list of kinds with their titles, and the problems each kind
// puts on a sheet. One test compares whole sheets with the model, draw for draw, over all kinds
// and seeds it tries. The others look at the sheets without the model and check the rules a pupil
// would notice, such as ranges, empty cells and wordings. All of them get their sheets from one
// helper that seeds a fresh generator, so a seed names the same sheet each time.
const FractionKind allFractionKinds[] = {FractionKind::Proper, FractionKind::Improper,
                                         FractionKind::Mixed, FractionKind::Any};

struct Generated {
    ExerciseProblems problems;
    std::string title;
};

Generated generate(const std::string& kindText, FractionKind kind, std::uint32_t seed) {
    const ExerciseKind* exerciseKind = exerciseKindFromText(kindText);
    EXPECT_NE(exerciseKind, nullptr) << kindText;
    Random random;
    random.seed(seed);
    Generated out;
    // The generator fills the problems in place and returns the sheet's title.
    out.title = exerciseKind->generate(out.problems, random, kind);
    return out;
}

// std::stoi throws on an empty text, so a number cell left empty by mistake fails the test instead
// of counting as 0.
int toInt(const std::string& text) {
    return std::stoi(text);
}

} // namespace

TEST(FractionExerciseGenerators, KindListAndTitles) {
    const struct {
        const char* kind;
        const char* title;
        bool usesFractionKind;
    } cases[] = {
        {"Karışık Alıştırmalar", "Aşağıdaki alıştırmaları yapınız.", true},
        {"Şekil Çizme", "Aşağıdaki kesirlerin şekillerini çiziniz.", true},
        {"Kesir Okuma", "Aşağıdaki kesirlerin okunuşunu yazınız.", true},
        {"Kesir Yazma", "Aşağıdaki kesirleri yazınız.", true},
        {"Bileşik Kesre Çevirme", "Aşağıdaki tam kesirleri bileşik kesre çeviriniz.", false},
        {"Tam Kesre Çevirme", "Aşağıdaki bileşik kesirleri tam kesre çeviriniz.", false},
        {"Genişletme", "Aşağıdaki kesirleri genişletiniz.", true},
        {"Sadeleştirme", "Aşağıdaki kesirleri sadeleştiriniz.", true},
    };
    std::vector<std::string> order;
    for (const auto& c : cases) {
        order.emplace_back(c.kind);
        EXPECT_EQ(generate(c.kind, FractionKind::Any, 3).title, c.title);
        EXPECT_EQ(exerciseKindFromText(c.kind)->usesFractionKind, c.usesFractionKind);
    }
    // The order of the cases above is part of the check, since the list must offer the kinds in
    // just this order.
    EXPECT_EQ(exerciseKindTexts(), order);
    // Letters are not folded: s does not stand for ş.
    EXPECT_EQ(exerciseKindFromText("Genisletme"), nullptr);
}

// Every kind and fraction kind over many seeds, entry for entry against the draws written
// out in the model; this catches any draw out of order, the discarded first fraction of
// the mixed sheet's types 3, 4 and 6 included.
TEST(FractionExerciseGenerators, SheetsFollowTheDrawOrder) {
    for (const std::string& kindText : exerciseKindTexts()) {
        for (const FractionKind kind : allFractionKinds) {
            for (std::uint32_t seed = 0; seed < 60; ++seed) {
                const Generated got = generate(kindText, kind, seed);
                Random replay;
                replay.seed(seed);
                const ExerciseProblems expected = model::sheet(replay, kindText, kind);
                for (int k = 1; k <= exerciseProblemCount; ++k) {
                    const ExerciseProblem& g = got.problems[k];
                    const ExerciseProblem& e = expected[k];
                    // All four texts are compared at once and the test stops at the first
                    // difference, because one draw out of place shifts the entries after it and
                    // would report them all.
                    ASSERT_EQ(std::tie(g.Numerator, g.Denominator, g.WholePart, g.SideText),
                              std::tie(e.Numerator, e.Denominator, e.WholePart, e.SideText))
                        << kindText << " kind " << static_cast<int>(kind) << " seed " << seed
                        << " entry " << k;
                }
            }
        }
    }
}

TEST(FractionExerciseGenerators, MixedSheetShowsEveryTypeWithItsSideText) {
    const std::regex typeTwo("^\"[^\"]+\" kesrini yazınız\\.$");
    std::set<std::string> sideTexts;
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        // Proper fractions are asked for on purpose, so that a whole part or an improper numerator
        // below can only come from the exercise type itself.
        const Generated got = generate("Karışık Alıştırmalar", FractionKind::Proper, seed);
        for (int k = 1; k <= exerciseProblemCount; ++k) {
            const ExerciseProblem& p = got.problems[k];
            if (p.SideText.front() == '"') {
                EXPECT_TRUE(std::regex_match(p.SideText, typeTwo)) << p.SideText;
                // The joined text is empty only if all three cells are; the pupil has to write the
                // fraction from its wording.
                EXPECT_EQ(p.Numerator + p.Denominator + p.WholePart, "");
                sideTexts.insert("wording");
                continue;
            }
            // Digits become N so that exercises differing only in their factor count as one:
            // "kesrini 3 ile genişletiniz." and the same with 4 leave a single entry. A factor of
            // two digits would give NN and fail the comparison at the end.
            sideTexts.insert(std::regex_replace(p.SideText, std::regex("[0-9]"), "N"));
            if (p.SideText == " kesrini bileşik kesre çeviriniz.") {
                EXPECT_FALSE(p.WholePart.empty()); // drawn anew, not the proper fraction
            }
            if (p.SideText == " kesrini tam kesre çeviriniz.") {
                EXPECT_GE(toInt(p.Numerator), toInt(p.Denominator));
            }
        }
    }
    // Equal sets check both ways: each type turned up within the 30 seeds, and no other side text
    // did.
    EXPECT_EQ(sideTexts, (std::set<std::string>{
                             "wording", "Kesrinin şeklini çiziniz.", "Kesrinin okunuşunu yazınız.",
                             " kesrini bileşik kesre çeviriniz.", " kesrini tam kesre çeviriniz.",
                             "kesrini N ile genişletiniz.", "kesrini en sade hale getiriniz.",
                             "kesrini N ile sadeleştiriniz."}));
}

TEST(FractionExerciseGenerators, ConversionSheetsStayInTheirRanges) {
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        // These two kinds take no fraction kind, so the one passed here is only a filler.
        const Generated improper = generate("Bileşik Kesre Çevirme", FractionKind::Any, seed);
        const Generated mixed = generate("Tam Kesre Çevirme", FractionKind::Any, seed);
        for (int k = 1; k <= exerciseProblemCount; ++k) {
            const ExerciseProblem& a = improper.problems[k];
            const int d = toInt(a.Denominator);
            EXPECT_TRUE(d >= 2 && d <= 9);
            EXPECT_TRUE(toInt(a.Numerator) >= 1 && toInt(a.Numerator) < d);
            EXPECT_TRUE(toInt(a.WholePart) >= 1 && toInt(a.WholePart) <= 5);
            // The side text is a single space, not an empty text.
            EXPECT_EQ(a.SideText, " ");

            const ExerciseProblem& b = mixed.problems[k];
            const int e = toInt(b.Denominator);
            // The upper end is five wholes and the largest proper part, 5e + (e - 1). For e = 4
            // that is 23, as 23/4 is 5 3/4.
            EXPECT_TRUE(toInt(b.Numerator) >= e && toInt(b.Numerator) <= 6 * e - 1);
            EXPECT_EQ(b.WholePart, "");
            EXPECT_EQ(b.SideText, " ");
        }
    }
}

TEST(FractionExerciseGenerators, WritingSheetLeavesTheFractionCellsEmpty) {
    // Two wordings are allowed, each with or without a whole part: "2 tam 3 bölü 4" and "2 tam
    // 4'te 3". In the second the denominator comes first, and its ending follows how the number is
    // spoken in Turkish, so 4'de or 6'te must not match.
    const std::regex worded(
        "^([1-5] tam )?([0-9]+ bölü [2-9]|([278]'de|[345]'te|[69]'da) [0-9]+)$");
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const Generated got = generate("Kesir Yazma", FractionKind::Any, seed);
        for (int k = 1; k <= exerciseProblemCount; ++k) {
            const ExerciseProblem& p = got.problems[k];
            EXPECT_EQ(p.Numerator + p.Denominator + p.WholePart, "");
            EXPECT_TRUE(std::regex_match(p.SideText, worded)) << p.SideText;
        }
    }
}

TEST(FractionExerciseGenerators, SimplifyingSheetsDivideByTheirFactor) {
    const std::regex byFactor("^kesrini ([2-4]) ile sadeleştiriniz\\.$");
    // A sheet is tried for every fraction kind, since the factor must divide the numerator and
    // denominator whether or not a whole part stands beside them.
    for (const FractionKind kind : allFractionKinds) {
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            const Generated got = generate("Sadeleştirme", kind, seed);
            for (int k = 1; k <= exerciseProblemCount; ++k) {
                const ExerciseProblem& p = got.problems[k];
                const int a = toInt(p.Numerator);
                const int b = toInt(p.Denominator);
                EXPECT_TRUE(b >= 4 && b <= 96) << b;
                std::smatch m;
                // Only a side text that names its factor can be checked by division: with 3 named,
                // 6/9 passes and 6/8 does not. The group m[1] holds that factor.
                if (std::regex_match(p.SideText, m, byFactor)) {
                    const int factor = toInt(m[1]);
                    EXPECT_EQ(a % factor, 0);
                    EXPECT_EQ(b % factor, 0);
                } else {
                    // This wording names no factor, so the text itself is all there is to compare.
                    EXPECT_EQ(p.SideText, "kesrini en sade hale getiriniz.");
                }
            }
        }
    }
}
