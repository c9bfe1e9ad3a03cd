// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnKey.h"
#include "column/ColumnSheet.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Checks the computed answers and the long division steps twice over: against numbers worked by
// hand, then against each other on sheets drawn from seeds. The first two tests pass fixed
// problems to columnKey and longDivisionSteps. The last one prepares whole division sheets and
// rebuilds each remainder from the steps. Problems are numbered from 1 throughout, so the helper
// fills its table from index 1 and leaves slot 0 untouched.
ColumnProblems table(std::initializer_list<ColumnProblem> problems) {
    ColumnProblems t;
    std::size_t k = 1;
    for (const auto& p : problems) {
        t[k++] = p;
    }
    return t;
}

} // namespace

TEST(ColumnKey, AnswersEachOperationAndLeavesEmptyProblemsEmpty) {
    // The second problem's product has 18 digits, so it needs 64-bit arithmetic; the third is
    // blank and must give blank answers.
    const ColumnProblems problems = table({{"47", "6"}, {"999999999", "999999999"}, {"", ""}});
    struct Case {
        const char* operation;
        int problem;
        ColumnKeyEntry entry;
    };
    // Fields not named in an entry keep their defaults and are compared too, so a division must
    // leave result unset and the other operations must leave quotient and remainder unset.
    const Case cases[] = {
        {"Toplama", 1, {.result = "53"}},
        {"Çıkarma", 1, {.result = "41"}},
        {"Çarpma", 1, {.result = "282"}},
        {"Çarpma", 2, {.result = "999999998000000001"}},
        {"Bölme", 1, {.quotient = "7", .remainder = "5"}},
        {"Bölme", 2, {.quotient = "1", .remainder = "0"}},
        {"Toplama", 3, {}},
        {"Bölme", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.problem));
        const auto key = columnKey(problems, columnOperation(c.operation), 3);
        const ColumnKeyEntry& entry = key[static_cast<std::size_t>(c.problem)];
        EXPECT_EQ(entry.result, c.entry.result);
        EXPECT_EQ(entry.quotient, c.entry.quotient);
        EXPECT_EQ(entry.remainder, c.entry.remainder);
    }
}

TEST(ColumnKey, LongDivisionWritesEverySubtractionUnderItsDigits) {
    // last is the zero-based place in the dividend of the digit where the partial dividend ends:
    // in 2609 the partial 26 ends at 1.
    struct Step {
        long long partial, product, difference;
        int last;
    };
    struct Case {
        long long dividend, divisor;
        std::vector<Step> steps;
    };
    // 7 ÷ 9 still has one step, 7 - 0, although the quotient is 0. In 1005 ÷ 5 the step after 10
    // ends at digit 3, because the zeros brought down between them cause no subtraction.
    const Case cases[] = {
        // 2609 ÷ 20 = 130, remainder 9: the quotient's 0 brings the 9 down with no subtraction.
        {2609, 20, {{26, 20, 6, 1}, {60, 60, 0, 2}}},
        {84, 4, {{8, 8, 0, 0}, {4, 4, 0, 1}}},
        {7, 9, {{7, 0, 7, 0}}},
        {1005, 5, {{10, 10, 0, 1}, {5, 5, 0, 3}}},
        {36, 7, {{36, 35, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dividend) + " ÷ " + std::to_string(c.divisor));
        const auto steps = longDivisionSteps(c.dividend, c.divisor);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].partialDividend, c.steps[i].partial);
            EXPECT_EQ(steps[i].product, c.steps[i].product);
            EXPECT_EQ(steps[i].difference, c.steps[i].difference);
            EXPECT_EQ(steps[i].lastDigit, c.steps[i].last);
        }
    }
}

// The quotient digits the steps write, read back as a number, give the key's quotient: the
// worked division and the key never disagree, whatever the sheet drew.
TEST(ColumnKey, WorkedDivisionsAgreeWithTheKeyOnDrawnSheets) {
    for (const char* kind : {"Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)"}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            ColumnSheet sheet(ColumnPage::Half);
            Random random;
            random.seed(seed);
            // Two numbers and a Yes, so the drawn divisions may leave remainders.
            ScriptedDialogs dialogs({"9", "5", "evet"});
            sheet.prepare({"Bölme", kind}, dialogs, random);
            const auto key = columnKey(sheet.problems(), ColumnOperation::Division, 35);
            for (int k = 1; k <= 35; ++k) {
                const ColumnProblem& p = sheet.problems()[static_cast<std::size_t>(k)];
                const long long dividend = std::stoll(p.FirstNumber);
                const long long divisor = std::stoll(p.SecondNumber);
                const auto steps = longDivisionSteps(dividend, divisor);
                for (const DivisionStep& step : steps) {
                    ASSERT_EQ(step.partialDividend - step.product, step.difference);
                    // A difference as large as the divisor would mean that the quotient digit was
                    // too small.
                    ASSERT_LT(step.difference, divisor);
                }
                // What is left after the last subtraction, with the digits brought down
                // after it, is the remainder written last.
                long long left = steps.back().difference;
                // For 2609 ÷ 20 the last step leaves 0 at digit 2, so only the 9 is brought down:
                // 0 * 10 + 9 = 9. When the last step ends on the final digit, the loop does not
                // run.
                for (std::size_t d = std::size_t(steps.back().lastDigit) + 1;
                     d < p.FirstNumber.size(); ++d) {
                    left = left * 10 + (p.FirstNumber[d] - '0');
                }
                const auto& entry = key[static_cast<std::size_t>(k)];
                ASSERT_EQ(std::stoll(entry.remainder), left);
                ASSERT_EQ(std::stoll(entry.quotient) * divisor + left, dividend);
            }
        }
    }
}
