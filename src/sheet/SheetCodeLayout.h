// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a sheet code in the current format (SheetCodeFrame's version 1), least
// significant first: the window, each list's item, each answer, then the random state's low
// word and its high word, folded into 21 base-31 symbols.
//
// A list's field does not follow the list's length: it has a fixed capacity, value 0 for
// "none chosen" and 1 … capacity for the items in list order. Lists are append-only for codes:
// an item added at the end of a list, a kind added at the end of a kinds table or a window
// added at the end of SheetWindow changes no printed code, and this release refuses a code
// that names an item or a window past what it knows as one of a newer release. A list that
// offers nothing after some earlier choices stays empty after them (codes hold "none" there),
// and a kind's questions and their ranges are part of its codes: a kind that asks something
// else is a new kind. Capacities are never lowered; raising one changes the format's version.
#pragma once

#include "sheet/SheetCodeContent.h"

#include <vector>

// The windows a code can name: values past sheetWindowCount belong to newer releases.
inline constexpr int windowCapacity = 32;

// The most items each of the window's lists can ever hold in a code, in the window's order.
const std::vector<int>& listCapacities(SheetWindow window);
