// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's page of a fraction operation sheet: the sheet's page as it was printed,
// marked as the key, with each problem's result stacked in the space after its "=".
#pragma once

#include "fraction/FractionOperationProblems.h"
#include "report/Report.h"

#include <string>

// The name prefix of problem k's answer cells ("Key7Whole", "Key7Numerator" …).
std::string fractionOperationKeyPrefix(int problem);

// The key page of a filled sheet page and the table it was filled from.
report::Report fractionOperationKeyPage(const report::Report& sheetPage,
                                        const FractionProblemTable& problems);
