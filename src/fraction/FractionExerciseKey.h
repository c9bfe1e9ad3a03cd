// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key of a fraction exercise sheet: for each problem the fraction the pupil is to
// write, convert, expand or simplify to, or the reading of a fraction in words. Computed from
// the finished table and the exercise kind; it draws nothing.
#pragma once

#include "fraction/FractionExerciseProblems.h"

#include <string>
#include <string_view>
#include <vector>

struct ExerciseKeyEntry {
    std::string Whole{};
    std::string Numerator{};
    std::string Denominator{};
    // The reading, for the reading exercises; for a conversion to a mixed number whose
    // fraction part can be simplified, its simplest form ("4 1/2").
    std::string Text{};
};

// What a problem asks the pupil to do, by the sheet's exercise kind or, on a mixed sheet, by
// the problem's own side text.
enum class AskedExercise { Show, Read, Write, ToImproper, ToMixed, Expand, Simplify };
AskedExercise askedExercise(const ExerciseProblem& problem, std::string_view exerciseKind);

// Entries 1 … 26 (entry 0 unused) for the sheet of the kind named as in the kind list
// ("Genişletme" …). An empty problem has an empty entry; "Karışık Alıştırmalar" answers each
// problem by the exercise its side text asks for.
std::vector<ExerciseKeyEntry> fractionExerciseKey(const ExerciseProblems& problems,
                                                  std::string_view exerciseKind);
