// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key of a column arithmetic sheet: for every problem its result, and for a long
// division the quotient, the remainder and the worked division as a teacher writes it under
// the dividend. Computed from the finished problem table; it draws nothing.
#pragma once

#include "column/ColumnProblems.h"

#include <string>
#include <string_view>
#include <vector>

enum class ColumnOperation { Addition, Subtraction, Multiplication, Division };

// The operation of ComboBox1's text ("Toplama" …), or Addition for any other text.
ColumnOperation columnOperation(std::string_view operationText);

// One problem's answer as the key shows it. Empty texts for an empty problem.
struct ColumnKeyEntry {
    std::string result{};    // sum, difference or product
    std::string quotient{};  // division only
    std::string remainder{}; // division only; "0" when it divides
};

// Entries 1 … count of the table (entry 0 of the result is unused, as in the table).
std::vector<ColumnKeyEntry> columnKey(const ColumnProblems& problems, ColumnOperation operation,
                                      int count);

// One subtraction of a long division: the part of the dividend taken down so far, the product
// of the quotient digit and the divisor written under it, and what is left. `lastDigit` is
// the place (0 for the dividend's first digit) under which all three end.
struct DivisionStep {
    long long partialDividend;
    long long product;
    long long difference;
    int lastDigit;
};

// The subtractions of the long division of dividend by divisor (divisor ≥ 1). A quotient
// digit of 0 after the first writes no subtraction: its digit is only brought down. A dividend
// below the divisor is one step with the product 0. The remainder is written last, under the
// dividend's last digit.
std::vector<DivisionStep> longDivisionSteps(long long dividend, long long divisor);
