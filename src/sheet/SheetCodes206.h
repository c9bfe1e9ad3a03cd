// SPDX-License-Identifier: GPL-3.0-or-later
// The codes that release 2.06 printed (20 symbols), read as that release read them. Their
// fields were a mixed-radix number whose radices were each list's item count in 2.06, so
// those counts and the answers' ranges are frozen here as data: lists that have grown since
// change nothing for these codes. Never edit these tables.
//
// The fields, least significant first: the window, each list's choice, each answer, then the
// random state's low word and its high word. Each field's radix is its number of values plus
// one: the value one past the range is refused by name. Whatever is left over after the high
// word must be zero.
#pragma once

#include "common/MixedRadix.h"
#include "sheet/SheetCodeContent.h"

#include <vector>

// Each window's fields as release 2.06 numbered them (choiceHasNone as 2.06 read its lists);
// refuse is nullptr: what a sheet refuses is the current release's to say.
const SheetCodeFields& sheetCodeFields206(SheetWindow window);

// The fields of content numbered as in release 2.06, each with its radix (a code of 2.06 is
// these folded into 19 symbols). Throws std::invalid_argument for a field outside its range.
std::vector<RadixField> radixFields206(const SheetCodeContent& content);

// The content of a 2.06 code's 19 data digits, numbered as 2.06 numbered it. Throws
// SheetCodeError naming the first field out of its range.
SheetCodeContent unpack206(const std::vector<int>& digits);
