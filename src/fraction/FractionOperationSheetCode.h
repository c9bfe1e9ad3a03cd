// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the fraction operation window's sheet code: its three lists, the denominator
// rule "none chosen" where the operation offers none. The window asks nothing.
#pragma once

#include "fraction/FractionOperationSheet.h"
#include "sheet/SheetCodeContent.h"

#include <cstdint>

const SheetCodeFields& fractionOperationCodeFields();

// Throws SheetCodeError for a selection that the window cannot prepare.
SheetCodeContent fractionOperationSheetCode(const FractionOperationSelection& selection,
                                            std::uint64_t randomState);
FractionOperationSelection fractionOperationSelectionFromCode(const SheetCodeContent& content);
