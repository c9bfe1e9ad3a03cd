// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's page of a fraction exercise sheet: the sheet's page as it was printed,
// marked as the key, with each shown problem's answer where the pupil writes it: a reading on
// the side text's line (under the instruction on mixed sheets), a written fraction on its
// empty bar, a converted, expanded or simplified fraction at the end of the row, and the
// shapes of a fraction in the row's free room.
#pragma once

#include "fraction/FractionExerciseProblems.h"
#include "report/Report.h"

#include <string>
#include <string_view>

// The name prefix of problem k's answer cells ("Key7Numerator", "Key7Shape1" …).
std::string fractionExerciseKeyPrefix(int problem);

// The key page of a filled sheet page, the table it was filled from and its exercise kind as
// the kind list names it. Problems of a hidden column get no answer.
report::Report fractionExerciseKeyPage(const report::Report& sheetPage,
                                       const ExerciseProblems& problems,
                                       std::string_view exerciseKind);
