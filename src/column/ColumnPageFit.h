// SPDX-License-Identifier: GPL-3.0-or-later
// The column and division sheets as they are drawn. The templates keep their fixed cells,
// where a nine-digit number or a long rule runs into the next problem or off the page;
// this copy shortens such rules (their right ends stay under the units, the signs stay at
// their left ends) and sets every number of the sheet in one smaller size, so that every
// problem stands apart. A sheet whose problems already stand apart is drawn as it is.
#pragma once

#include "column/ColumnProblems.h"
#include "report/Report.h"

// Report pixels kept free between two problems, so that no digit, sign or rule of one
// touches those of the next. A column problem's sign stands further from the units of the
// column before, so that it is read with its own numbers.
inline constexpr double columnGapPixels = 8;
inline constexpr double divisionGapPixels = 4;

// QuickRep1 after FillColumnSheet, fitted.
report::Report fittedColumnPage(report::Report page, ColumnPage which);
// QuickRep2 after FillDivisionSheet, fitted.
report::Report fittedDivisionPage(report::Report page, ColumnPage which);
