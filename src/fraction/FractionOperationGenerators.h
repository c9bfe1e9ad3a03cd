// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen fraction operation generators, one per operation, kind of operand and
// denominator rule, as a table that the preparation searches by the three list texts. Each
// row draws one problem; the sheet calls it for entries 1 to 26 in turn.
#pragma once

#include "common/Random.h"
#include "fraction/FractionOperationProblems.h"

#include <string>
#include <string_view>
#include <vector>

struct FractionOperationGenerator {
    std::string_view operation;    // ComboBox1: "Toplama"
    std::string_view kind;         // ComboBox2: "Basit Kesir"
    std::string_view denominators; // ComboBox3, empty where the operation takes no rule
    FractionProblem (*draw)(Random& random);
};

const std::vector<FractionOperationGenerator>& fractionOperationGenerators();

// The row matching the three texts exactly (the rule is not read for multiplication and
// division), or nullptr when none does.
const FractionOperationGenerator* findFractionOperationGenerator(const std::string& operation,
                                                                 const std::string& kind,
                                                                 const std::string& denominators);

// The sign and, when the whole part is not 0, a blank and the whole part: "÷", "x 2".
std::string operatorText(std::string_view sign, int whole);
