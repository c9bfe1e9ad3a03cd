// SPDX-License-Identifier: GPL-3.0-or-later
// The items of the column-count lists of the fraction exercise and number windows, which both
// open with two columns chosen.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* OneColumn = "Tek Sütun";
inline constexpr const char* TwoColumns = "İki Sütun";

// "Tek Sütun", "İki Sütun", in list order.
// Printed sheet codes name these by their place: append only.
inline std::vector<std::string> columnCountTexts() {
    return {OneColumn, TwoColumns};
}

// The two items as kalemtas-sheet's help names them, the default last.
inline std::string columnCountHelp() {
    return std::string("\"") + OneColumn + "\" ya da \"" + TwoColumns + "\" (varsayılan)";
}
