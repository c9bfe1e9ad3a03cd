// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code: a sheet's window, selection, answers and random state packed as one
// mixed-radix number and written as 24 symbols in groups of four ("K7QX-ABCD-…"): the
// format's version, 21 symbols of fields (SheetCodeLayout) and two check symbols
// (SheetCodeFrame). Codes of release 2.06 (20 symbols) are read as that release read them
// (SheetCodes206). Decoding is a bounded parse that checks every field; a code is data and
// nothing in it is run.
#pragma once

#include "common/MixedRadix.h"
#include "sheet/SheetCodeContent.h"

#include <string>
#include <string_view>
#include <vector>

// The window's ranges, from the tables beside its list rules (through the window registry).
const SheetCodeFields& sheetCodeFields(SheetWindow window);

// The window's name on kalemtas-sheet's command line: "tam-sayfa", "yan-yana", ….
std::string_view sheetWindowName(SheetWindow window);

// The content's fields in code order, each with its radix, in the current format. Throws
// std::invalid_argument for content with a field outside its range, which no preparation
// gives.
std::vector<RadixField> sheetCodeRadixFields(const SheetCodeContent& content);

// The printed form; throws as sheetCodeRadixFields does, and SheetCodeError for answers that
// the window refuses, so that every code it gives decodes.
std::string encodeSheetCode(const SheetCodeContent& content);

// The content of a typed code of this release or an earlier one (blanks, dashes and lower case
// accepted). Throws SheetCodeError with a one-line Turkish message for anything that is not a
// code of a sheet, or that a newer release printed.
SheetCodeContent decodeSheetCode(std::string_view typed);
