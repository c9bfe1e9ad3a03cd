// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseProblems.h"

// Assigns a fresh ExerciseProblem to each numbered entry and leaves entry 0 alone, so no text of
// an earlier sheet survives into the next one.
void clearExerciseProblems(ExerciseProblems& problems) {
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        problems[k] = ExerciseProblem{};
    }
}
