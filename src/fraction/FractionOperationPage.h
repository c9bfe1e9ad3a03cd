// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction operation page: the fraction frame with the vertical line between the two
// columns and, for each of the 26 problems, its seven cells (whole part, two stacked
// fractions, operator and "=") at the places of the row and column tables; and the filler
// that copies the problem table into those cells.
#pragma once

#include "fraction/FractionOperationProblems.h"
#include "report/Report.h"

#include <string>

// The name of cell n of the problem grid: problem k owns QRRichText(7k - 6) to QRRichText(7k).
std::string fractionOperationCellName(int number);

report::Report makeFractionOperationPage();

// Entry k goes into cells 7k - 6 to 7k - 1 in the order of its six fields; cell 7k keeps "=".
void fillFractionOperationCells(report::Report& page, const FractionProblemTable& problems);
