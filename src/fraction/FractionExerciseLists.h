// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the fraction exercise window's three lists, shared by the window and the
// command line: the exercise kind, the fraction kind that all but the two conversion kinds
// ask for, and the column count, which the preparation alone reads.
#pragma once

#include "common/ListRules.h"

// ComboBox1, ComboBox2, ComboBox3.
const WindowLists& fractionExerciseLists();
