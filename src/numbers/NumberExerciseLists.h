// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the number exercise window's four lists, shared by the window and the command
// line: the kind, the digit count, the column count and the copies. No list depends on
// another; choosing a kind or a column count enables "Yeni Hazırla".
#pragma once

#include "common/ListRules.h"

// The items chosen as the window opens (the column list opens with "İki Sütun").
inline constexpr const char* defaultDigitCount = "3";
inline constexpr const char* defaultCopies = "1";

// ComboBox1, ComboBox3, ComboBox2, ComboBox4: the window's order from top to bottom.
const WindowLists& numberExerciseLists();
