// SPDX-License-Identifier: GPL-3.0-or-later
// The seven generators of the fraction exercise sheet and the table of the eight exercise
// kinds that the window offers. Each generator fills entries 1 to 26 from the random
// source and returns the sheet's title sentence.
#pragma once

#include "fraction/FractionExerciseDraw.h"
#include "fraction/FractionExerciseProblems.h"

#include <string>
#include <string_view>
#include <vector>

class Random;

// Fills entries 1 to 26; returns the title. The fraction kind is ignored by the two
// conversion generators.
using ExerciseGenerator = std::string (*)(ExerciseProblems&, Random&, FractionKind);

struct ExerciseKind {
    std::string_view text; // the item of the kind list, "Genişletme"
    ExerciseGenerator generate;
    bool usesFractionKind; // false for the two conversion kinds
};

// The eight kinds in the order of the kind list.
const std::vector<ExerciseKind>& exerciseKinds();
std::vector<std::string> exerciseKindTexts();
// The kind whose item text is exactly the text, or nullptr.
const ExerciseKind* exerciseKindFromText(std::string_view text);

std::string shapeDrawingExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
std::string fractionReadingExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
std::string fractionWritingExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
std::string toImproperExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
std::string toMixedNumberExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
std::string expandingExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
std::string simplifyingExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
std::string mixedExercises(ExerciseProblems& problems, Random& random, FractionKind kind);
