// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationGenerators.h"
#include "FractionOperationModel.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionOperationSheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Serves as the upper bound of the seeds in one test and as the number of sheets per generator in
// another.
constexpr int seedCount = 300;

// Compares the texts themselves, so an empty whole part and a "0" count as different. The trace
// adds the entry's number to each failure.
void expectSameTable(const FractionProblemTable& actual, const FractionProblemTable& expected) {
    for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        EXPECT_EQ(actual[k].Numerator1, expected[k].Numerator1);
        EXPECT_EQ(actual[k].Denominator1, expected[k].Denominator1);
        EXPECT_EQ(actual[k].Whole1, expected[k].Whole1);
        EXPECT_EQ(actual[k].OperatorText, expected[k].OperatorText);
        EXPECT_EQ(actual[k].Numerator2, expected[k].Numerator2);
        EXPECT_EQ(actual[k].Denominator2, expected[k].Denominator2);
    }
}

FractionOperationSelection selectionOf(const model::Case& c) {
    return {c.operation, c.kind, c.denominators};
}

// The numbers of an entry read back from its texts; the sign is checked apart.
struct Read {
    // A whole part that is not printed is read as 0.
    int w1, n1, d1, w2, n2, d2;
    std::string sign;
};

// Undoes the layout of the operator text: "- 4" splits at the blank into the sign "-" and the
// whole part 4, and a lone "-" gives 0. Numerators and denominators must not be empty, as
// std::stoi throws on them, so this is only for problems that were really drawn.
Read readBack(const FractionProblem& p) {
    Read x{};
    x.w1 = p.Whole1.empty() ? 0 : std::stoi(p.Whole1);
    x.n1 = std::stoi(p.Numerator1);
    x.d1 = std::stoi(p.Denominator1);
    const auto blank = p.OperatorText.find(' ');
    // Without a blank, npos takes the whole text as the sign. Cutting at the blank and not after
    // one character matters for "÷", which is more than one byte in UTF-8.
    x.sign = p.OperatorText.substr(0, blank);
    x.w2 = blank == std::string::npos ? 0 : std::stoi(p.OperatorText.substr(blank + 1));
    x.n2 = std::stoi(p.Numerator2);
    x.d2 = std::stoi(p.Denominator2);
    return x;
}

// True when a is 2, 3 or 4 times b: 12 and 4 pass, 4 and 4 do not, nor do 20 and 4. It looks in
// one direction only, so callers ask both ways round. b must not be 0.
bool isMultiple(int a, int b) {
    return a % b == 0 && a / b >= 2 && a / b <= 4;
}

} // namespace

// Every generator follows its draws exactly, sheet after sheet from one sequence.
TEST(FractionOperationGenerators, EachMatchesTheModelDrawForDraw) {
    for (std::size_t index = 0; index < model::cases.size(); ++index) {
        const model::Case& c = model::cases[index];
        SCOPED_TRACE(std::string(c.operation) + " / " + c.kind + " / " + c.denominators);
        // Steps of 7 from 0 to 294 give 43 seeds for each generator.
        for (std::uint32_t seed = 0; seed < seedCount; seed += 7) {
            Random random, modelRandom;
            random.seed(seed);
            modelRandom.seed(seed);
            FractionOperationSheet sheet;
            ScriptedDialogs dialogs; // asked nothing
            // The second round uses the same sheet object and the running sequence, so anything
            // left over from the first preparation would show as a difference.
            for (int round = 0; round < 2; ++round) {
                sheet.prepare(selectionOf(c), dialogs, random);
                expectSameTable(sheet.problems(),
                                model::sheet(static_cast<int>(index), modelRandom));
            }
            // Catches a draw made after the last problem, which the compared texts could not show.
            EXPECT_EQ(random.state(), modelRandom.state());
        }
    }
}

// What a printed sheet promises the pupil, per generator, over many sheets.
TEST(FractionOperationGenerators, SheetsKeepTheirPromises) {
    // How the two denominators of a problem relate. Different does not exclude equal ones; the
    // test only bounds how often they occur.
    enum class Rule { Equal, Different, Multiple, None };
    struct Case {
        // Row in model::cases, from which the selection texts are taken.
        int index;
        const char* sign;
        Rule rule;
        int minDenominator, maxDenominator; // both fractions
        int maxWhole1, maxWhole2;           // 0 for proper kinds
        bool proper;                        // every fraction below 1
        // The first number must be greater than the second, so that the pupil never gets zero or a
        // negative result.
        bool positiveDifference;
    };
    const Case cases[] = {
        {0, "+", Rule::Equal, 2, 9, 0, 0, true, false},
        {1, "+", Rule::Different, 2, 20, 0, 0, true, false},
        {2, "+", Rule::Multiple, 2, 20, 0, 0, true, false},
        {3, "+", Rule::Equal, 2, 11, 4, 4, true, false},
        {4, "+", Rule::Different, 2, 20, 4, 4, true, false},
        {5, "+", Rule::Multiple, 2, 20, 4, 4, true, false},
        {6, "-", Rule::Equal, 3, 9, 0, 0, true, true},
        {7, "-", Rule::Different, 2, 20, 0, 0, false, true},
        {8, "-", Rule::Multiple, 2, 20, 0, 0, false, true},
        {9, "-", Rule::Equal, 2, 9, 6, 4, false, true},
        {10, "-", Rule::Different, 2, 20, 6, 4, false, true},
        {11, "-", Rule::Multiple, 2, 20, 6, 4, false, true},
        {12, "x", Rule::None, 2, 6, 0, 0, true, false},
        {13, "x", Rule::None, 2, 6, 4, 4, true, false},
        {14, "÷", Rule::None, 2, 6, 0, 0, true, false},
        {15, "÷", Rule::None, 2, 6, 4, 4, true, false},
    };
    for (const Case& c : cases) {
        const model::Case& list = model::cases[static_cast<std::size_t>(c.index)];
        SCOPED_TRACE(std::string(list.operation) + " / " + list.kind + " / " + list.denominators);
        Random random;
        // Seeded once per generator: the 300 sheets follow one another in a single sequence.
        random.seed(20080408);
        FractionOperationSheet sheet;
        ScriptedDialogs dialogs; // asked nothing
        int equalPairs = 0;
        for (int n = 0; n < seedCount; ++n) {
            sheet.prepare(selectionOf(list), dialogs, random);
            for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
                const FractionProblem& p = sheet.problems()[k];
                const Read x = readBack(p);
                EXPECT_EQ(x.sign, c.sign);
                // Checked on the texts, because readBack turns both an empty whole part and a
                // printed "0" into 0 and would hide the difference.
                EXPECT_NE(p.Whole1, "0");
                EXPECT_NE(p.OperatorText, std::string(c.sign) + " 0");
                for (int d : {x.d1, x.d2}) {
                    EXPECT_GE(d, c.minDenominator);
                    EXPECT_LE(d, c.maxDenominator);
                }
                EXPECT_GE(x.n1, 1);
                EXPECT_GE(x.n2, 1);
                EXPECT_LE(x.w1, c.maxWhole1);
                EXPECT_LE(x.w2, c.maxWhole2);
                if (c.proper) {
                    EXPECT_LT(x.n1, x.d1) << p.Numerator1 << "/" << p.Denominator1;
                    EXPECT_LT(x.n2, x.d2) << p.Numerator2 << "/" << p.Denominator2;
                }
                if (c.positiveDifference) {
                    // Compares the two mixed numbers by cross multiplication, which avoids
                    // rounding and holds because denominators are positive. For 5 10/12 - 4 4/4 it
                    // is (5 × 12 + 10) × 4 = 280 against (4 × 4 + 4) × 12 = 240.
                    EXPECT_GT((x.w1 * x.d1 + x.n1) * x.d2, (x.w2 * x.d2 + x.n2) * x.d1)
                        << x.w1 << " " << x.n1 << "/" << x.d1 << " - " << x.w2 << " " << x.n2 << "/"
                        << x.d2;
                }
                if (c.rule == Rule::Equal) {
                    EXPECT_EQ(x.d1, x.d2);
                }
                if (c.rule == Rule::Multiple) {
                    // Either fraction may hold the larger denominator, so both orders are tried.
                    EXPECT_TRUE(isMultiple(x.d1, x.d2) || isMultiple(x.d2, x.d1))
                        << x.d1 << " " << x.d2;
                }
                if (c.rule == Rule::Different) {
                    // With both denominators at most 5 any pair is accepted, such as 3 and 4, or 4
                    // twice. Once one is larger, it must be 2 to 4 times the other: 15 and 5 pass,
                    // 12 and 5 do not.
                    const bool independent = x.d1 <= 5 && x.d2 <= 5;
                    EXPECT_TRUE(independent || isMultiple(x.d1, x.d2) || isMultiple(x.d2, x.d1))
                        << x.d1 << " " << x.d2;
                    equalPairs += x.d1 == x.d2 ? 1 : 0;
                }
            }
        }
        if (c.rule == Rule::Different) {
            // About one problem in eight draws the same denominator twice.
            const double share = equalPairs / double(seedCount * fractionProblemCount);
            // The bounds leave room on both sides of 1/8 = 0.125. As the seed is fixed, the share
            // is the same on each run and the test cannot fail by chance.
            EXPECT_GT(share, 0.08);
            EXPECT_LT(share, 0.17);
        }
    }
}

// Subtraction of proper fractions over different or multiple denominators may start from
// a whole fraction such as 3 over 3: it must appear on sheets and still be the larger one.
TEST(FractionOperationGenerators, ProperSubtractionCanStartFromAWholeFraction) {
    // The rows for subtraction of proper fractions with different and with multiple denominators.
    // That the first fraction stays the larger one is checked for both in SheetsKeepTheirPromises.
    for (int index : {7, 8}) {
        Random random;
        random.seed(3);
        FractionOperationSheet sheet;
        ScriptedDialogs dialogs; // asked nothing
        bool seen = false;
        // Ends after the first sheet that shows such a fraction, and gives up after 50.
        for (int n = 0; n < 50 && !seen; ++n) {
            sheet.prepare(selectionOf(model::cases[static_cast<std::size_t>(index)]), dialogs,
                          random);
            for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
                // Comparing the texts is enough, since equal numbers are written alike: "3" over
                // "3".
                seen = seen || sheet.problems()[k].Numerator1 == sheet.problems()[k].Denominator1;
            }
        }
        EXPECT_TRUE(seen) << index;
    }
}

TEST(FractionOperationGenerators, OperatorTextsWriteTheSecondWholePartAfterABlank) {
    struct Case {
        const char* sign;
        int whole;
        const char* text;
    };
    // With a whole part of 0 the text is the bare sign, without a blank behind it. readBack relies
    // on that, because it reads a number after any blank it finds.
    const Case cases[] = {
        {"+", 0, "+"}, {"+", 3, "+ 3"}, {"-", 0, "-"}, {"-", 4, "- 4"},
        {"x", 0, "x"}, {"x", 2, "x 2"}, {"÷", 0, "÷"}, {"÷", 1, "÷ 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(operatorText(c.sign, c.whole), c.text);
    }
}

TEST(FractionOperationGenerators, DispatchIsByTheExactTexts) {
    struct Case {
        const char* operation;
        const char* kind;
        const char* denominators;
        // Position in the generators' table, which the addresses are compared with below.
        int row; // -1: no generator
    };
    const Case cases[] = {
        {"Toplama", "Basit Kesir", "Paydaları Eşit", 0},
        {"Çıkarma", "Tam Sayılı Kesir", "Paydaları Birbirinin Katı", 11},
        {"Çarpma", "Tam Sayılı Kesir", "", 13},
        {"Bölme", "Basit Kesir", "", 14},
        {"Bölme", "Basit Kesir", "Paydaları Eşit", 14}, // the rule list is not read
        {"Toplama", "Basit Kesir", "", -1},
        {"Toplama", "Basit Kesir ", "Paydaları Eşit", -1},
        {"toplama", "Basit Kesir", "Paydaları Eşit", -1},
        {"", "", "", -1},
    };
    const auto& table = fractionOperationGenerators();
    // The row numbers used here and in the other tests index both tables, so they must be equally
    // long. The ASSERT also comes before any row is looked up.
    ASSERT_EQ(table.size(), model::cases.size());
    for (const Case& c : cases) {
        const FractionOperationGenerator* found =
            findFractionOperationGenerator(c.operation, c.kind, c.denominators);
        if (c.row < 0) {
            EXPECT_EQ(found, nullptr) << c.operation << "/" << c.kind << "/" << c.denominators;
        } else {
            // Compares addresses, so the function has to return the table's own entry and not an
            // equal one from elsewhere.
            EXPECT_EQ(found, &table[static_cast<std::size_t>(c.row)]) << c.operation;
        }
    }
}

// With no matching generator nothing is drawn and the previous sheet is emptied.
TEST(FractionOperationSheet, UnmatchedSelectionEmptiesTheProblemsAndDrawsNothing) {
    Random random;
    random.seed(5);
    FractionOperationSheet sheet;
    ScriptedDialogs dialogs; // asked nothing
    // Fills the sheet first; on a fresh one the emptying below could not be told from never having
    // been filled.
    sheet.prepare({"Toplama", "Basit Kesir", "Paydaları Eşit"}, dialogs, random);
    // Taken between the two preparations, so only draws of the unmatched one would change it.
    const auto before = random.state();
    // Addition needs a denominator rule, so the empty text matches no generator.
    sheet.prepare({"Toplama", "Basit Kesir", ""}, dialogs, random);
    EXPECT_EQ(random.state(), before);
    for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
        const FractionProblem& p = sheet.problems()[k];
        // The six texts joined are empty only if each of them is.
        EXPECT_EQ(p.Numerator1 + p.Denominator1 + p.Whole1 + p.OperatorText + p.Numerator2 +
                      p.Denominator2,
                  "");
    }
    EXPECT_EQ(sheet.page().cell("QRRichText1").text(), "");
    // The equals sign is a fixed text of the page and stays when the problems are emptied.
    EXPECT_EQ(sheet.page().cell("QRRichText7").text(), "=");
}

// A few problems of a known seed, as the sheet prints them.
TEST(FractionOperationGenerators, KnownSeedGivesKnownProblems) {
    Random random;
    random.seed(7);
    FractionOperationSheet sheet;
    ScriptedDialogs dialogs; // asked nothing
    sheet.prepare({"Çıkarma", "Tam Sayılı Kesir", "Paydaları Farklı"}, dialogs, random);
    const FractionProblem& first = sheet.problems()[1];
    // The values are written as drawn and not reduced: 10/12 stays as it is, and the second number
    // is 4 4/4, a fraction part equal to one whole. The denominators 12 and 4 are a multiple pair,
    // with factor 3.
    EXPECT_EQ(first.Whole1, "5");
    EXPECT_EQ(first.Numerator1, "10");
    EXPECT_EQ(first.Denominator1, "12");
    EXPECT_EQ(first.OperatorText, "- 4");
    EXPECT_EQ(first.Numerator2, "4");
    EXPECT_EQ(first.Denominator2, "4");
    const FractionProblem& second = sheet.problems()[2];
    // The whole parts may be equal as long as the difference stays positive: 12/15 is greater than
    // 1/5, so 2 may be taken from 2.
    EXPECT_EQ(second.Whole1 + " " + second.Numerator1 + "/" + second.Denominator1 + " " +
                  second.OperatorText + " " + second.Numerator2 + "/" + second.Denominator2,
              "2 12/15 - 2 1/5");
}
