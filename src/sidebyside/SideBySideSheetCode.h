// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the side-by-side window's sheet code, for its printable sheet: the kind (its
// place in the kinds table, which is the menu's order), each list's item ("none" for a hidden
// list or a shown one left without an item), the count of problems up to the printable sheet's
// limit, and the check box where the kind shows one.
#pragma once

#include "sheet/SheetCodeContent.h"
#include "sidebyside/SideBySideSheet.h"

#include <cstdint>

// The most problems a code holds: the printable sheet lays out no more.
inline constexpr int sideBySideCodeCountLimit = 5000;

const SheetCodeFields& sideBySideCodeFields();
// The same fields read from another kinds table, which must outlive them.
SheetCodeFields sideBySideCodeFieldsFor(const std::vector<SideBySideKind>& kinds);

// The content of a preparation from the kind's code and the window's inputs. The count goes
// through the same conversion as in the preparation (a text that is not a number throws
// ConversionError); a count of 0 or less draws nothing and is kept as 0, an empty list text is
// "none". A count above the limit, a list text that is not one of its items, or inputs that the
// kind refuses throw SheetCodeError.
SheetCodeContent sideBySideSheetCode(int kindCode, const SideBySideInputs& inputs,
                                     std::uint64_t randomState);

// The kind's code and the inputs for a new preparation from decoded content.
struct SideBySideFromCode {
    int kindCode = 0;
    SideBySideInputs inputs;
};
SideBySideFromCode sideBySideFromCode(const SheetCodeContent& content);
