// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnGenerators.h"

#include <utility>
#include <vector>

namespace column_draw {
namespace {

// Draws the two numbers of one column problem, with a generator for each kind. A generator takes
// its limits from the answers, draws through the caller's Random and returns the upper number
// first. Some draw whole numbers, some build them digit by digit so that no place carries or
// borrows, and the divisions are built backwards from divisor, quotient and remainder. The limits
// are not checked again here: an answer outside its question's range can leave an empty range to
// draw from or a loop that never ends.
int powerOfTen(int n) {
    int value = 1;
    for (int i = 0; i < n; ++i) {
        value *= 10;
    }
    return value;
}

// The value of digits stored by place value, position 0 being the units.
long long fromPlaceDigits(const std::vector<int>& digits) {
    long long value = 0;
    // Starts at the highest place, so {4, 3, 1} grows as 1, 13, 134. The index is unsigned, hence
    // the decrement inside the test.
    for (std::size_t j = digits.size(); j-- > 0;) {
        value = value * 10 + digits[j];
    }
    return value;
}

// A product does not depend on the order of its factors, so the swap changes only which one is
// written on top.
DrawnProblem largerOnTop(long long x, long long y) {
    return y >= x ? DrawnProblem{y, x} : DrawnProblem{x, y};
}

} // namespace

DrawnProblem oneDigitAddition(const ColumnAnswers& answers, Random& random) {
    const int m = answers.numbers[0];
    const bool zeros = answers.yes;
    int first = 0;
    do {
        first = random.RandomBelow(m + 1);
    } while (!zeros && first == 0);
    int second = 0;
    do {
        second = random.RandomBelow(m + 1);
    } while (!zeros && second == 0);
    return {first, second};
}

DrawnProblem additionWithoutCarry(const ColumnAnswers& answers, Random& random) {
    const int n = answers.numbers[0];
    // The first number gets more than half of the allowed digits and the second at least half: for
    // n = 4 that is 3 or 4 digits and 2 to 4.
    const int half = n / 2;
    int firstLength = 0;
    do {
        firstLength = random.RandomBelow(n) + 1;
    } while (firstLength <= half);
    int secondLength = 0;
    do {
        secondLength = random.RandomBelow(n) + 1;
    } while (secondLength < half);
    // Every digit of the second number needs a digit of the first above it, so a longer second
    // number is cut to the same length.
    if (secondLength > firstLength) {
        secondLength = firstLength;
    }
    std::vector<int> first(static_cast<std::size_t>(firstLength));
    for (int j = 0; j < firstLength; ++j) {
        int f = 0;
        do {
            // Stops at 8, because a 9 would leave only 0 for the digit below it, and the redraw of
            // a leading zero in the second number would then never end.
            f = random.RandomBelow(9);
        } while (j == firstLength - 1 && f == 0);
        first[static_cast<std::size_t>(j)] = f;
    }
    std::vector<int> second(static_cast<std::size_t>(secondLength));
    for (int j = 0; j < secondLength; ++j) {
        // Keeps each column's sum at 9 or less: under a 6 the room is 4, so the digit is 0 to 3.
        const int room = 10 - first[static_cast<std::size_t>(j)];
        int s = 0;
        do {
            // A zero gets one second chance, which makes inner zeros rarer.
            s = random.RandomBelow(room);
            if (s == 0) {
                s = random.RandomBelow(room);
            }
        } while (j == secondLength - 1 && s == 0);
        second[static_cast<std::size_t>(j)] = s;
    }
    return {fromPlaceDigits(first), fromPlaceDigits(second)};
}

DrawnProblem simpleCarryAddition(const ColumnAnswers&, Random& random) {
    int units = 0;
    // Units of 0 must be redrawn, since no single digit could then bring the sum to 10 and the
    // last loop would not end. Units of 1 still leave 9.
    do {
        units = random.RandomBelow(10);
    } while (units == 0);
    int tens = 0;
    do {
        tens = random.RandomBelow(10);
    } while (tens == 0);
    int lower = 0;
    do {
        lower = random.RandomBelow(10);
    } while (units + lower < 10);
    return {10 * tens + units, lower};
}

DrawnProblem mixedAddition(const ColumnAnswers& answers, Random& random) {
    // Nine digits give 1,000,000,000, which still fits a 32-bit int; ten would not.
    const int limit = powerOfTen(answers.numbers[0]);
    int first = 0;
    do {
        first = random.RandomBelow(limit);
    } while (first == 0);
    int second = 0;
    do {
        second = random.RandomBelow(limit);
    } while (second == 0 || second > first);
    return {first, second};
}

DrawnProblem oneDigitSubtraction(const ColumnAnswers& answers, Random& random) {
    const int m = answers.numbers[0];
    // Without zeros both ranges start one higher: for m = 9 the upper number is 2 to 8 and the
    // lower 1 to 8, instead of 1 to 8 and 0 to 8. Both are redrawn together until the difference
    // is not negative.
    const int z = answers.yes ? 0 : 1;
    int first = 0;
    int second = 0;
    do {
        first = random.RandomBelow(m - 1 - z) + 1 + z;
        second = random.RandomBelow(m - z) + z;
    } while (first < second);
    return {first, second};
}

DrawnProblem teenSubtraction(const ColumnAnswers&, Random& random) {
    int first = 0;
    do {
        first = random.RandomBelow(20);
    } while (first < 10);
    const int second = random.RandomBelow(9) + 1;
    return {first, second};
}

DrawnProblem subtractionWithoutBorrow(const ColumnAnswers& answers, Random& random) {
    const int n = answers.numbers[0];
    const int firstLength = random.RandomBelow(n - 1) + 2;
    const int secondLength = random.RandomBelow(firstLength - 1) + 2;
    std::vector<int> first;
    for (int j = 0; j < firstLength; ++j) {
        first.push_back(random.RandomBelow(9) + 1);
    }
    std::vector<int> second;
    for (int j = 0; j < secondLength; ++j) {
        // The digit is between 1 and the one above it, so no column borrows and neither number
        // contains a zero.
        second.push_back(random.RandomBelow(first[static_cast<std::size_t>(j)]) + 1);
    }
    return {fromPlaceDigits(first), fromPlaceDigits(second)};
}

DrawnProblem subtractionWithBorrow(const ColumnAnswers& answers, Random& random) {
    const int first = random.RandomBelow(powerOfTen(answers.numbers[0]) - 1) + 1;
    // The second number is at most the first. A borrow may occur but is not forced: 58 − 23 can
    // come up as well as 52 − 27.
    const int second = random.RandomBelow(first) + 1;
    return {first, second};
}

DrawnProblem oneDigitMultiplication(const ColumnAnswers& answers, Random& random) {
    const int m = answers.numbers[0];
    const int first = random.RandomBelow(m - 1) + 2;
    const int second = random.RandomBelow(m - 1) + 2;
    return {first, second};
}

DrawnProblem multiplicationTable(const ColumnAnswers& answers, Random& random) {
    const int table = random.RandomBelow(answers.numbers[0] - 1) + 2;
    const int factor = random.RandomBelow(8) + 2;
    // The table's number is drawn first but stands below; the upper factor is 2 to 9 whatever the
    // answer.
    return {factor, table};
}

DrawnProblem multiplicationWithoutCarry(const ColumnAnswers& answers, Random& random) {
    const int multiplier = random.RandomBelow(3) + 2;
    const int length = random.RandomBelow(answers.numbers[0] - 1) + 2;
    long long multiplicand = 0;
    for (int i = 0; i < length; ++i) {
        int d = 0;
        do {
            // Each digit's product must stay a single digit: a multiplier of 4 allows 0 to 2, a
            // multiplier of 2 allows 0 to 4. The leading digit is drawn first here and may not be
            // 0.
            d = random.RandomBelow(10);
        } while (d * multiplier > 9 || (i == 0 && d == 0));
        multiplicand = multiplicand * 10 + d;
    }
    return {multiplicand, multiplier};
}

DrawnProblem multiplicationByOneDigit(const ColumnAnswers& answers, Random& random) {
    const int first = random.RandomBelow(powerOfTen(answers.numbers[0]) - 1) + 1;
    const int second = random.RandomBelow(answers.numbers[1] - 1) + 2;
    return {first, second};
}

DrawnProblem multiDigitSmallDigits(const ColumnAnswers& answers, Random& random) {
    const int largestDigit = answers.numbers[2];
    // Units first; a leading zero only makes the number shorter.
    auto number = [&](int length) {
        long long value = 0;
        for (int j = 0; j < length; ++j) {
            value += static_cast<long long>(random.RandomBelow(largestDigit + 1)) * powerOfTen(j);
        }
        // Adding 10 makes a one-digit result two digits long, so 7 becomes 17.
        return value < 10 ? value + 10 : value;
    };
    const long long x = number(answers.numbers[0]);
    const long long y = number(answers.numbers[1]);
    return largerOnTop(x, y);
}

DrawnProblem multiDigitMultiplication(const ColumnAnswers& answers, Random& random) {
    const int x = random.RandomBelow(powerOfTen(answers.numbers[0]) - 10) + 10;
    const int y = random.RandomBelow(powerOfTen(answers.numbers[1]) - 10) + 10;
    return largerOnTop(x, y);
}

DrawnProblem basicDivision(const ColumnAnswers& answers, Random& random) {
    const int divisor = random.RandomBelow(answers.numbers[0] - 1) + 2;
    const int quotient = random.RandomBelow(answers.numbers[1] - 1) + 2;
    // Staying below the divisor keeps the quotient as drawn: 4 · 3 + 2 = 14 divides back to 3,
    // remainder 2. Without remainders no random number is used up.
    const int remainder = answers.yes ? random.RandomBelow(divisor) : 0;
    return {static_cast<long long>(divisor) * quotient + remainder, divisor};
}

int advancedDivisorDigits(int dividendDigits, int divisorDigits) {
    // The result is always shorter than the dividend: 3 digits asked for a 2-digit dividend become
    // 1.
    const int digits = divisorDigits % dividendDigits;
    return digits == 0 ? 1 : digits;
}

DrawnProblem advancedDivision(const ColumnAnswers& answers, Random& random) {
    const int n = answers.numbers[0];
    const int k2 = advancedDivisorDigits(n, answers.numbers[1]);
    const int divisor = random.RandomBelow(powerOfTen(k2) - 2) + 2;
    int quotient = 0;
    do {
        // Keeps the dividend within n digits even with the largest remainder: for n = 2 and
        // divisor 7, 100 / 7 = 14 allows quotients up to 13, and 7 · 13 + 6 = 97.
        quotient = random.RandomBelow(powerOfTen(n) / divisor);
    } while (quotient == 0);
    const int remainder = answers.yes ? random.RandomLong() % divisor : 0;
    return {static_cast<long long>(divisor) * quotient + remainder, divisor};
}

} // namespace column_draw
