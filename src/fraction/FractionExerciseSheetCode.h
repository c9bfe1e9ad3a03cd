// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the fraction exercise window's sheet code: the exercise kind, the fraction
// kind ("none chosen" for the two conversion kinds) and the column count. The window asks
// nothing.
#pragma once

#include "fraction/FractionExerciseSheet.h"
#include "sheet/SheetCodeContent.h"

#include <cstdint>

const SheetCodeFields& fractionExerciseCodeFields();

// Throws SheetCodeError for a selection that the window cannot prepare.
SheetCodeContent fractionExerciseSheetCode(const FractionExerciseSelection& selection,
                                           std::uint64_t randomState);
FractionExerciseSelection fractionExerciseSelectionFromCode(const SheetCodeContent& content);
