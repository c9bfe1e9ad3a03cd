// SPDX-License-Identifier: GPL-3.0-or-later
// One drawing routine per side-by-side kind: each draws one problem from the random source,
// draw for draw in the order the kind prescribes, and returns its line (UTF-8, no line end).
#pragma once

#include "sidebyside/SideBySideKinds.h"

namespace sidebyside {

// Addition: 101 … 106.
std::string singleDigitAddition(const SideBySideValues& v, Random& random);
std::string additionWithoutCarry(const SideBySideValues& v, Random& random);
std::string simpleCarryAddition(const SideBySideValues& v, Random& random);
std::string mixedCarryAddition(const SideBySideValues& v, Random& random);
std::string manyTermAddition(const SideBySideValues& v, Random& random);
std::string decimalAddition(const SideBySideValues& v, Random& random);

// Subtraction: 201 … 205.
std::string singleDigitSubtraction(const SideBySideValues& v, Random& random);
std::string subtractionBelowTwenty(const SideBySideValues& v, Random& random);
std::string subtractionWithoutBorrow(const SideBySideValues& v, Random& random);
std::string mixedBorrowSubtraction(const SideBySideValues& v, Random& random);
std::string decimalSubtraction(const SideBySideValues& v, Random& random);

// Multiplication: 301 … 308.
std::string timesTable(const SideBySideValues& v, Random& random);
std::string singleDigitMultiplication(const SideBySideValues& v, Random& random);
std::string multiplicationWithoutCarry(const SideBySideValues& v, Random& random);
std::string carryMultiplication(const SideBySideValues& v, Random& random);
std::string multiDigitMultiplication(const SideBySideValues& v, Random& random);
std::string decimalMultiplication(const SideBySideValues& v, Random& random);
std::string decimalTimesPowerOfTen(const SideBySideValues& v, Random& random);
std::string naturalTimesPowerOfTen(const SideBySideValues& v, Random& random);

// Division: 401 … 404.
std::string basicDivision(const SideBySideValues& v, Random& random);
std::string advancedDivision(const SideBySideValues& v, Random& random);
std::string decimalDivision(const SideBySideValues& v, Random& random);
std::string decimalByPowerOfTen(const SideBySideValues& v, Random& random);

// Number reading: 501, 502.
std::string naturalNumberReading(const SideBySideValues& v, Random& random);
std::string decimalNumberReading(const SideBySideValues& v, Random& random);

// Measures and time: 601 … 603.
std::string unitConversion(const SideBySideValues& v, Random& random);
std::string simpleUnitConversion(const SideBySideValues& v, Random& random);
std::string timeConversion(const SideBySideValues& v, Random& random);

// The value to raise when the lists leave an empty draw, or the empty text.
std::string singleDigitSubtractionRange(const SideBySideValues& v);
std::string multiplicationWithoutCarryRange(const SideBySideValues& v);
std::string carryMultiplicationRange(const SideBySideValues& v);
std::string multiDigitMultiplicationRange(const SideBySideValues& v);

} // namespace sidebyside
