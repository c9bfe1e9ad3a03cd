// The item texts of the fraction operation window's three lists, shared by the window and
// the command line, and the rule that only addition and subtraction ask for a denominator rule.
#pragma once

#include <string>
#include <vector>

const std::vector<std::string>& fractionOperationTexts(); // ComboBox1
const std::vector<std::string>& operandKindTexts();       // ComboBox2
const std::vector<std::string>& denominatorRuleTexts();   // ComboBox3

// "Toplama" and "Çıkarma" fill ComboBox3; the other operations leave it empty.
bool operationUsesDenominatorRule(const std::string& operation);
