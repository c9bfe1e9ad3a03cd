// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the fraction operation window's three lists, shared by the window and the
// command line: the operation, the kind of operand that any operation offers, and the
// denominator rule that only addition and subtraction ask for.
#pragma once

#include "common/ListRules.h"

#include <string>
#include <vector>

const std::vector<std::string>& fractionOperationTexts(); // ComboBox1
const std::vector<std::string>& operandKindTexts();       // ComboBox2
const std::vector<std::string>& denominatorRuleTexts();   // ComboBox3

// "Toplama" and "Çıkarma" fill ComboBox3; the other operations leave it empty.
bool operationUsesDenominatorRule(const std::string& operation);

// ComboBox1, ComboBox2, ComboBox3.
const WindowLists& fractionOperationLists();
