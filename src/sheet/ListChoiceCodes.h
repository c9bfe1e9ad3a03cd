// SPDX-License-Identifier: GPL-3.0-or-later
// The choice fields of a window whose lists follow a WindowLists table: each list's range is
// the number of items it offers after the earlier choices, plus "none chosen" where the window
// prepares without a choice in it or the list is empty.
#pragma once

#include "common/ListRules.h"
#include "sheet/SheetCodeContent.h"

#include <functional>

#include <vector>

// Whether the window prepares while a list that has items is left unchosen (the number
// window's kind list, where the column list alone enables "Yeni Hazırla").
enum class Unchosen { Refused, Allowed };

struct ListCodes {
    const WindowLists& lists;
    std::vector<Unchosen> unchosen; // one per list
};

// The values of the next list's choice field, given the fields of the lists before it.
int listChoiceRange(const ListCodes& codes, const std::vector<int>& earlier);

// Whether value 0 of the next list's choice field is "none chosen".
bool listChoiceHasNone(const ListCodes& codes, const std::vector<int>& earlier);

// The texts chosen in the lists ("" for none) from their fields.
ListChoices listChoiceTexts(const ListCodes& codes, const std::vector<int>& fields);

// The fields of a window whose code holds only its lists' choices, since its sheet asks
// nothing: one choice field a list, no answers, and `refuse` (may be empty) for content in
// range that still prepares no sheet. `codes` must outlive the fields.
SheetCodeFields listOnlyCodeFields(const ListCodes& codes,
                                   std::function<void(const SheetCodeContent&)> refuse = {});

// The fields of the chosen texts. Throws SheetCodeError for a text that the list does not
// offer, or "none" where the window needs a choice.
std::vector<int> listChoiceFields(const ListCodes& codes, const ListChoices& texts);
