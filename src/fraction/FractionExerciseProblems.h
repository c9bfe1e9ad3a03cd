// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction exercise window's problem table: 26 entries of four texts, numbered from 1
// (entry 0 exists and is never used), stored exactly as the sheet prints them.
#pragma once

#include <array>
#include <string>

struct ExerciseProblem {
    std::string Numerator;   // empty when the pupil writes the fraction
    std::string Denominator; // empty likewise
    std::string WholePart;   // empty when there is none
    std::string SideText;    // instruction, wording, or a single blank
};

inline constexpr int exerciseProblemCount = 26;

using ExerciseProblems = std::array<ExerciseProblem, exerciseProblemCount + 1>;

// Sets the four texts of entries 1 to 26 to the empty text.
void clearExerciseProblems(ExerciseProblems& problems);
