// SPDX-License-Identifier: GPL-3.0-or-later
// The problem table of a column arithmetic window and the two page sizes it is printed on.
// Entries are numbered from 1 like the sheet's problems; entry 0 exists and stays unused.
#pragma once

#include <array>
#include <string>

enum class ColumnPage {
    Full, // A4, the "Tam Sayfa" window
    Half, // A5, the "Yarım Sayfa" window
};

// One problem as printed: decimal texts, no sign, no leading zeros.
struct ColumnProblem {
    std::string FirstNumber;  // upper number, or the dividend
    std::string SecondNumber; // lower number, or the divisor
};

inline constexpr int columnProblemCount = 50;

using ColumnProblems = std::array<ColumnProblem, columnProblemCount + 1>;

// A division sheet holds 30 problems on A4 and 35 on A5.
constexpr int divisionProblemCount(ColumnPage page) {
    return page == ColumnPage::Full ? 30 : 35;
}

// A value that differs between the two windows, or one value for both.
template <typename T> struct PerPage {
    T full;
    T half;
    constexpr PerPage(T both) : full(both), half(both) {}
    constexpr PerPage(T onFull, T onHalf) : full(onFull), half(onHalf) {}
    constexpr const T& operator[](ColumnPage page) const {
        return page == ColumnPage::Full ? full : half;
    }
};
