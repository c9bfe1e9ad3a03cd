// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key of a fraction operation sheet: each problem's exact result in lowest terms,
// as a mixed number when it is improper. Computed from the printed texts of the finished
// table; it draws nothing.
#pragma once

#include "common/Rational.h"
#include "fraction/FractionOperationProblems.h"

#include <vector>

// Entries 1 … 26 (entry 0 unused). An empty problem has an empty answer.
std::vector<MixedNumberTexts> fractionOperationKey(const FractionProblemTable& problems);

// One problem's result; throws std::invalid_argument for texts no generator writes.
Rational fractionOperationResult(const FractionProblem& problem);
