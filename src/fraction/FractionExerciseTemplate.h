// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction exercise page as data: the frame of the fraction templates, the title cell,
// the dividing line and the cells of the 26 problems at their rows; the filler that copies
// the problem table into them; and the one- or two-column choice.
#pragma once

#include "fraction/FractionExerciseProblems.h"
#include "report/Report.h"

#include <string>

namespace exercise_cells {
inline constexpr const char* Title = "QRRichText5";
inline constexpr const char* DividingLine = "QRShape1";
} // namespace exercise_cells

// The four cells of problem k, in the order the filler writes them.
enum class ExerciseField { Numerator = 0, Denominator = 1, WholePart = 2, SideText = 3 };

// "QRRichText" followed by 7k - 6 + the field's place (problem 1: 1 to 4, 26: 176 to 179).
std::string exerciseCellName(int problem, ExerciseField field);

// The empty page: frame cells, title, dividing line and problem cells, all enabled.
report::Report makeFractionExerciseTemplate();

// Copies entry k's four texts into its cells, replacing their text.
void fillExerciseCells(report::Report& page, const ExerciseProblems& problems);

// "Tek Sütun" disables the cells of every even problem and the dividing line; "İki Sütun"
// enables them again; any other text leaves the page as it is.
void applyColumnChoice(report::Report& page, const std::string& columnText);

// 1 while the right column is disabled, else 2.
int shownColumns(const report::Report& page);
