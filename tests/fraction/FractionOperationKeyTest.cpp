// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationKey.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionOperationSheet.h"

#include <gtest/gtest.h>

// Checks the answer texts without any page, first on worked problems with known results, then on
// sheets drawn by the generators. A problem goes into a table at an index counted from 1, and its
// answer is read from the same index of the key. The second whole part has no field of its own: it
// travels inside OperatorText after the sign, as in "- 1", so the key must read it from there.
TEST(FractionOperationKey, GivesTheExactResultInLowestTermsAsAMixedNumber) {
    struct Case {
        FractionProblem problem;
        MixedNumberTexts answer;
    };
    // The sixth row but one is 2 1/2 x 1 1/3 = 5/2 x 4/3 = 20/6, reduced to 10/3 and written 3
    // 1/3. The last has fractions not below one: 6 4/4 - 2 5/4 = 7 - 3 1/4 = 3 3/4.
    const Case cases[] = {
        {{"1", "5", "", "+", "1", "5"}, {"", "2", "5"}},
        {{"3", "4", "", "+", "3", "4"}, {"1", "1", "2"}},
        {{"2", "3", "1", "- 1", "1", "3"}, {"", "1", "3"}},
        {{"1", "2", "", "+", "1", "2"}, {"1", "", ""}},
        {{"2", "5", "", "-", "2", "5"}, {"0", "", ""}},
        {{"2", "3", "", "x", "3", "4"}, {"", "1", "2"}},
        {{"1", "2", "2", "x 1", "1", "3"}, {"3", "1", "3"}},
        {{"2", "3", "", "÷", "4", "9"}, {"1", "1", "2"}},
        {{"1", "6", "", "÷ 2", "1", "2"}, {"", "1", "15"}},
        {{"4", "4", "6", "- 2", "5", "4"}, {"3", "3", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem.Whole1 + " " + c.problem.Numerator1 + "/" + c.problem.Denominator1 +
                     " " + c.problem.OperatorText + " " + c.problem.Numerator2 + "/" +
                     c.problem.Denominator2);
        FractionProblemTable table;
        table[1] = c.problem;
        const auto key = fractionOperationKey(table);
        EXPECT_EQ(key[1].whole, c.answer.whole);
        EXPECT_EQ(key[1].numerator, c.answer.numerator);
        EXPECT_EQ(key[1].denominator, c.answer.denominator);
        // Problem 2 was left empty, so its three texts must be empty too; joining them checks all
        // three at once.
        EXPECT_EQ(key[2].whole + key[2].numerator + key[2].denominator, "");
    }
}

// Every generator's problems have an answer, and every answer is above zero.
TEST(FractionOperationKey, AnswersEverySheetOfEveryGenerator) {
    struct Selection {
        const char* operation;
        std::vector<const char*> rules;
    };
    const std::vector<const char*> rules = {"Paydaları Eşit", "Paydaları Farklı",
                                            "Paydaları Birbirinin Katı"};
    // Multiplication and division take no denominator rule, so a single empty rule gives them one
    // pass per kind. That makes 16 selections, with 20 seeds each.
    const Selection selections[] = {
        {"Toplama", rules}, {"Çıkarma", rules}, {"Çarpma", {""}}, {"Bölme", {""}}};
    for (const auto& selection : selections) {
        for (const char* kind : {"Basit Kesir", "Tam Sayılı Kesir"}) {
            for (const char* rule : selection.rules) {
                SCOPED_TRACE(std::string(selection.operation) + " " + kind + " " + rule);
                for (std::uint32_t seed = 1; seed <= 20; ++seed) {
                    FractionOperationSheet sheet;
                    Random random;
                    random.seed(seed);
                    ScriptedDialogs dialogs;
                    sheet.prepare({selection.operation, kind, rule}, dialogs, random);
                    const auto key = fractionOperationKey(sheet.problems());
                    for (int k = 1; k <= fractionProblemCount; ++k) {
                        const auto& entry = key[static_cast<std::size_t>(k)];
                        // A whole number has no numerator and a proper fraction no whole part, so
                        // only both missing means no answer.
                        ASSERT_FALSE(entry.whole.empty() && entry.numerator.empty()) << k;
                        // Zero is written as the whole part "0", while a result below one leaves
                        // the whole part empty.
                        ASSERT_NE(entry.whole, "0") << k;
                        ASSERT_EQ(entry.whole.find('-'), std::string::npos) << k;
                        ASSERT_EQ(entry.numerator.find('-'), std::string::npos) << k;
                    }
                }
            }
        }
    }
}
