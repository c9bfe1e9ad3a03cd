// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the column arithmetic windows' two lists, the same in the full-page and the
// half-page window: the operation list, and the kind list that the operation fills.
#pragma once

#include "common/ListRules.h"

// ComboBox1, then ComboBox2.
const WindowLists& columnLists();
