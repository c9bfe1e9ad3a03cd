// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet codes written in the current format and read in every format a release printed,
// against the window tables handed in: so that a test can prove that codes printed before a
// list grew still open the same sheets with the grown list.
#pragma once

#include "common/MixedRadix.h"
#include "common/SipHash.h"
#include "sheet/SheetCodeContent.h"

#include <cstdint>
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

// The key code, printed on the key pages: it opens the sheet and its key anywhere. Throws as
// currentRadixFields does, and SheetCodeError for content that the window refuses.
std::string encodeSheetCodeWith(const SheetCodeContent& content, const SheetCodeTables& tables);

// The pupil's code, printed on the sheet: the same fields and, in the room the payload leaves
// above them, a tag of them under the teacher's key, which opening the key asks for. Content
// read from a pupil's code keeps its tag, so that it is printed again as it was typed. Throws
// as encodeSheetCodeWith does.
std::string encodePupilCodeWith(const SheetCodeContent& content, const SheetCodeTables& tables,
                                const SipHashKey& teacherKey);

// The values a pupil's code's tag can take for the content: the room its fields leave in the
// payload, at most 2^32.
std::uint64_t pupilTagRoom(const SheetCodeContent& content, const SheetCodeTables& tables);

// Whether the decoded content opens its key under the teacher's key: every code but a
// pupil's does, a pupil's only under the key its tag was made with.
bool opensKeyWith(const SheetCodeContent& content, const SheetCodeTables& tables,
                  const SipHashKey& teacherKey);

// The content of a typed code of any format, in the tables' numbering, with a pupil's code's
// tag. Throws SheetCodeError
// with one Turkish line for anything that is not the code of a sheet, and with
// sheet_code_frame::newerReleaseMessage for the code of a newer release.
SheetCodeContent decodeSheetCodeWith(std::string_view typed, const SheetCodeTables& tables);
