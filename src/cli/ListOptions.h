// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet's side of a printable window's list rules: one option per list, and the
// lists' choices from the option values, checked as the window would allow them.
#pragma once

#include "cli/SheetCommand.h"
#include "common/ListRules.h"
#include "common/ListSelection.h"

#include <vector>

namespace cli {

// The window's own options, one per list, in window order.
std::vector<WindowOption> listOptions(const WindowLists& lists);

// The texts the window's lists hold once the given values are chosen in them. Throws
// UsageError, naming the valid values, for a value the window does not offer, a choice it
// needs and lacks, or a value for a list that the choices before it leave empty.
ListChoices chooseLists(const WindowLists& lists, const OptionValues& values);

// The selection of a window whose selection is its lists' texts, chosen as chooseLists does.
template <typename Selection>
Selection chooseSelection(const WindowLists& lists, const OptionValues& values) {
    return selectionOf<Selection>(chooseLists(lists, values));
}

} // namespace cli
