// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a column window's sheet code: the operation and kind lists, then each number
// the kind asks for within the range the window accepts, then its Yes/No answer, read from the
// kinds table. Printed codes name a kind by its place among its operation's kinds, so kinds
// are only ever added after the last one of their operation (see ColumnKinds.h).
#pragma once

#include "column/ColumnKinds.h"
#include "column/ColumnSheet.h"
#include "sheet/SheetCodeContent.h"

#include <cstdint>
#include <string>
#include <vector>

const SheetCodeFields& columnCodeFields(ColumnPage page);
// The same fields read from another kinds table, which must outlive them.
SheetCodeFields columnCodeFieldsFor(ColumnPage page, const std::vector<ColumnKind>& kinds);

// The content of a preparation from the window's two lists, the texts its boxes returned
// ("evet" or "hayır" for the Yes/No box; a missing reply is Cancel, as in ScriptedDialogs)
// and the random state before it. The numbers go through the same conversion and fallback
// as in the preparation; a text that is not a number throws ConversionError, and a
// selection or answer the window cannot prepare throws SheetCodeError.
SheetCodeContent columnSheetCode(ColumnPage page, const ColumnSelection& selection,
                                 const std::vector<std::string>& replies,
                                 std::uint64_t randomState);

// What a new preparation from decoded content takes: the lists' texts, and the replies for
// ScriptedDialogs (the numbers as decimal texts, then "evet" or "hayır").
ColumnPage columnPageFromCode(const SheetCodeContent& content);
ColumnSelection columnSelectionFromCode(const SheetCodeContent& content);
std::vector<std::string> columnRepliesFromCode(const SheetCodeContent& content);

// The content from the answers as the preparation used them (ColumnSheet::usedAnswers), with
// nothing to convert; a selection or answers the window cannot prepare throw SheetCodeError.
SheetCodeContent columnCodeOfAnswers(ColumnPage page, const ColumnSelection& selection,
                                     const std::vector<int>& answers, std::uint64_t randomState);
