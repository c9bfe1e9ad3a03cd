// SPDX-License-Identifier: GPL-3.0-or-later
// One fraction operation problem as six printed texts, and the window's table of 26 of them
// numbered from 1 (entry 0 is kept and never used, so entry k is problem k of the sheet).
#pragma once

#include <array>
#include <string>

struct FractionProblem {
    std::string Numerator1;
    std::string Denominator1;
    std::string Whole1;       // empty for a proper fraction or a whole part of 0
    std::string OperatorText; // "+", or "+ 3" when the second whole part is 3
    std::string Numerator2;
    std::string Denominator2;
};

inline constexpr int fractionProblemCount = 26;

using FractionProblemTable = std::array<FractionProblem, fractionProblemCount + 1>;
