// The items of the column-count lists of the fraction exercise and number windows, which both
// open with two columns chosen.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* OneColumn = "Tek Sütun";
inline constexpr const char* TwoColumns = "İki Sütun";

// "Tek Sütun", "İki Sütun", in list order.
inline std::vector<std::string> columnCountTexts() {
    return {OneColumn, TwoColumns};
}
