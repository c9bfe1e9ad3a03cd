// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the number window's sheet code: the kind ("none chosen" too, since the column
// list alone lets the window prepare the numbering), the digit count, the column count and
// the copies. The window asks nothing.
#pragma once

#include "numbers/NumberSelection.h"
#include "sheet/SheetCodeContent.h"

#include <cstdint>

const SheetCodeFields& numberCodeFields();

// Throws SheetCodeError for a selection whose texts the lists do not offer, or that the sheet
// refuses.
SheetCodeContent numberSheetCode(const NumberSelection& selection, std::uint64_t randomState);
NumberSelection numberSelectionFromCode(const SheetCodeContent& content);
