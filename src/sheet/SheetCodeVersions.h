// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet codes written in the current format and read in every format a release printed,
// against the window tables handed in: so that a test can prove that codes printed before a
// list grew still open the same sheets with the grown list.
#pragma once

#include "common/MixedRadix.h"
#include "sheet/SheetCodeContent.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Each window's fields as this release's lists give them (sheetCodeFields).
using SheetCodeTables = std::function<const SheetCodeFields&(SheetWindow window)>;

// The content's fields in the current format's order, each with its radix. Throws
// std::invalid_argument for content with a field outside the tables' ranges, which no
// preparation gives, and SheetCodeError for an item past its list's capacity.
std::vector<RadixField> currentRadixFields(const SheetCodeContent& content,
                                           const SheetCodeTables& tables);

// The printed form in the current format; throws as currentRadixFields does, and
// SheetCodeError for content that the window refuses.
std::string encodeSheetCodeWith(const SheetCodeContent& content, const SheetCodeTables& tables);

// The content of a typed code of any format, in the tables' numbering. Throws SheetCodeError
// with one Turkish line for anything that is not the code of a sheet, and with
// sheet_code_frame::newerReleaseMessage for the code of a newer release.
SheetCodeContent decodeSheetCodeWith(std::string_view typed, const SheetCodeTables& tables);
