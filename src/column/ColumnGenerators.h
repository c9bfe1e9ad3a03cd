// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of one problem of each column arithmetic kind, from the answers to the kind's
// questions. Every call of RandomBelow stands in the order the sheet's numbers are built
// in; a redraw repeats only the draw it follows.
#pragma once

#include "column/ColumnKinds.h"

namespace column_draw {

// Addition
DrawnProblem oneDigitAddition(const ColumnAnswers& answers, Random& random);
DrawnProblem additionWithoutCarry(const ColumnAnswers& answers, Random& random);
DrawnProblem simpleCarryAddition(const ColumnAnswers& answers, Random& random);
DrawnProblem mixedAddition(const ColumnAnswers& answers, Random& random);

// Subtraction
DrawnProblem oneDigitSubtraction(const ColumnAnswers& answers, Random& random);
DrawnProblem teenSubtraction(const ColumnAnswers& answers, Random& random);
DrawnProblem subtractionWithoutBorrow(const ColumnAnswers& answers, Random& random);
DrawnProblem subtractionWithBorrow(const ColumnAnswers& answers, Random& random);

// Multiplication
DrawnProblem oneDigitMultiplication(const ColumnAnswers& answers, Random& random);
DrawnProblem multiplicationTable(const ColumnAnswers& answers, Random& random);
DrawnProblem multiplicationWithoutCarry(const ColumnAnswers& answers, Random& random);
DrawnProblem multiplicationByOneDigit(const ColumnAnswers& answers, Random& random);
DrawnProblem multiDigitSmallDigits(const ColumnAnswers& answers, Random& random);
DrawnProblem multiDigitMultiplication(const ColumnAnswers& answers, Random& random);

// Division
DrawnProblem basicDivision(const ColumnAnswers& answers, Random& random);
DrawnProblem advancedDivision(const ColumnAnswers& answers, Random& random);

// The divisor length of the advanced division: K mod N, or 1 when that is 0.
int advancedDivisorDigits(int dividendDigits, int divisorDigits);

} // namespace column_draw
