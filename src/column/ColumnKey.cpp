// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnKey.h"

#include "common/Text.h"

// Turns the finished problem table into answers and works out long divisions step by step. The
// operation text selects one operation for the whole sheet, columnKey applies it to each problem's
// two number texts, and longDivisionSteps works separately on plain numbers.
ColumnOperation columnOperation(std::string_view operationText) {
    if (operationText == "Çıkarma") {
        return ColumnOperation::Subtraction;
    }
    if (operationText == "Çarpma") {
        return ColumnOperation::Multiplication;
    }
    if (operationText == "Bölme") {
        return ColumnOperation::Division;
    }
    return ColumnOperation::Addition;
}

namespace {

ColumnKeyEntry answer(const ColumnProblem& problem, ColumnOperation operation) {
    // An unfilled problem gets an empty entry; std::stoll would throw on an empty text.
    if (problem.FirstNumber.empty() || problem.SecondNumber.empty()) {
        return {};
    }
    // The table's numbers are below 10^9, so even a product fits 64 bits.
    const long long first = std::stoll(problem.FirstNumber);
    const long long second = std::stoll(problem.SecondNumber);
    switch (operation) {
    case ColumnOperation::Addition:
        return {.result = decimal(first + second)};
    case ColumnOperation::Subtraction:
        return {.result = decimal(first - second)};
    case ColumnOperation::Multiplication:
        return {.result = decimal(first * second)};
    case ColumnOperation::Division:
        if (second == 0) {
            return {};
        }
        return {.quotient = decimal(first / second), .remainder = decimal(first % second)};
    }
    return {};
}

} // namespace

std::vector<ColumnKeyEntry> columnKey(const ColumnProblems& problems, ColumnOperation operation,
                                      int count) {
    std::vector<ColumnKeyEntry> key(static_cast<std::size_t>(count) + 1);
    // Problems are numbered from 1, hence the extra entry. Entries beyond the table's size stay
    // empty.
    for (int k = 1; k <= count && k <= columnProblemCount; ++k) {
        key[static_cast<std::size_t>(k)] = answer(problems[static_cast<std::size_t>(k)], operation);
    }
    return key;
}

std::vector<DivisionStep> longDivisionSteps(long long dividend, long long divisor) {
    const std::string digits = decimal(dividend);
    std::vector<DivisionStep> steps;
    long long current = 0;
    bool started = false;
    for (int place = 0; place < int(digits.size()); ++place) {
        current = current * 10 + (digits[static_cast<std::size_t>(place)] - '0');
        // The last digit is never skipped, so 3 ÷ 5 still yields one step: 3, product 0,
        // difference 3.
        if (!started && current < divisor && place + 1 < int(digits.size())) {
            continue; // the first step takes as many digits as the divisor needs
        }
        const long long product = current / divisor * divisor;
        // For 618 ÷ 6 the steps are 6 − 6 at place 0 and 18 − 18 at place 2; the 1 between them
        // gives product 0 and is only carried into the next partial dividend.
        if (!started || product != 0) {
            steps.push_back({current, product, current - product, place});
        }
        started = true;
        current -= product;
    }
    return steps;
}
