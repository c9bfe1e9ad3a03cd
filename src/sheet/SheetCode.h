// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code: a sheet's window, selection, answers and random state packed as one
// mixed-radix number and written as 24 symbols in groups of four ("K7QX-ABCD-…"): the
// format's version, 21 symbols of fields (SheetCodeLayout) and two check symbols
// (SheetCodeFrame). Codes of release 2.06 (20 symbols) are read as that release read them
// (SheetCodes206). Decoding is a bounded parse that checks every field; a code is data and
// nothing in it is run.
#pragma once

#include "common/MixedRadix.h"
#include "common/TeacherKey.h"
#include "sheet/SheetCodeContent.h"
#include "sheet/SheetCodeVersions.h"

#include <optional>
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

// The key code, printed on the key pages; throws as sheetCodeRadixFields does, and
// SheetCodeError for answers that the window refuses, so that every code it gives decodes.
std::string encodeSheetCode(const SheetCodeContent& content);

// The pupil's code, printed on the sheet, tagged under the teacher's key (content read from a
// pupil's code keeps its tag); throws as encodeSheetCode does. Without a teacher's key the tag
// is made under none, and the code's key then opens only with the key code.
std::string encodePupilCode(const SheetCodeContent& content,
                            const std::optional<TeacherKey>& teacherKey);

// Whether decoded content opens its answer key where this teacher's key is: every code but a
// pupil's does, a pupil's only under the teacher's key it was made with.
bool opensKey(const SheetCodeContent& content, const std::optional<TeacherKey>& teacherKey);

// The content of a typed code of this release or an earlier one (blanks, dashes and lower case
// accepted), with a pupil's code's tag. Throws SheetCodeError with a one-line Turkish message for
// anything that is not a code of a sheet, or that a newer release printed.
SheetCodeContent decodeSheetCode(std::string_view typed);
