// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code: a sheet's window, selection, answers and random state packed as one
// mixed-radix number, each field with the range its window gives it, and written as 20
// symbols ("K7QX-ABCD-…", see SheetCodeText). Decoding is a bounded parse that checks every
// field; a code is data and nothing in it is run.
//
// The fields, least significant first: the window, each list's choice, each answer, then the
// random state's low word and its high word. Each field's radix is its number of values plus
// one: the value one past the range is refused by name, so that a number crafted or mistyped
// past a field's end is told apart from the code of another sheet. Whatever is left over after
// the high word must be zero. The largest content of any window stays below 31^19, the 19
// symbols before the check symbol.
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

// The content's fields in code order, each with its radix. Throws std::invalid_argument for
// content with a field outside its range, which no preparation gives.
std::vector<RadixField> sheetCodeRadixFields(const SheetCodeContent& content);

// The printed form; throws as sheetCodeRadixFields does, and SheetCodeError for answers that
// the window refuses, so that every code it gives decodes.
std::string encodeSheetCode(const SheetCodeContent& content);

// The content of a typed code (blanks, dashes and lower case accepted). Throws SheetCodeError
// with a one-line Turkish message for anything that is not a code of a sheet.
SheetCodeContent decodeSheetCode(std::string_view typed);
