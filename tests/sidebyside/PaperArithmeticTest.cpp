// SPDX-License-Identifier: GPL-3.0-or-later
// The paper arithmetic that the key's property test relies on, against hand-worked sums,
// differences and products, so that a slip in it cannot hide a slip in the key.
#include "PaperArithmetic.h"

#include <gtest/gtest.h>

// Results are compared as texts, so the cases prove the normal form along with the value: 0,25 +
// 0,75 has to be "1", not "1,00".
TEST(PaperArithmetic, WorksAsOnPaper) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // The cases aim at carries and borrows through several places, unequal decimals and results
    // that lose their decimals. The last one is (10^9 − 10^-9)² = 10^18 − 2 + 10^-18, whose 36
    // digits no built-in floating type is sure to hold.
    const Case cases[] = {
        {.a = "0", .op = '+', .b = "0", .result = "0"},
        {.a = "999", .op = '+', .b = "1", .result = "1000"},
        {.a = "37,5", .op = '+', .b = "12,48", .result = "49,98"},
        {.a = "0,25", .op = '+', .b = "0,75", .result = "1"},
        {.a = "1000", .op = '-', .b = "1", .result = "999"},
        {.a = "37,5", .op = '-', .b = "12,48", .result = "25,02"},
        {.a = "1", .op = '-', .b = "0,005", .result = "0,995"},
        {.a = "5", .op = '-', .b = "5", .result = "0"},
        {.a = "2103", .op = 'X', .b = "32", .result = "67296"},
        {.a = "0,5", .op = 'X', .b = "0,5", .result = "0,25"},
        {.a = "1,25", .op = 'X', .b = "0,8", .result = "1"},
        {.a = "0", .op = 'X', .b = "12,5", .result = "0"},
        {.a = "999999999,999999999",
         .op = 'X',
         .b = "999999999,999999999",
         .result = "999999999999999998,000000000000000001"},
    };
    for (const auto& c : cases) {
        // An op other than '+' and '-' counts as multiplication.
        const std::string result = c.op == '+'   ? paper::sum(c.a, c.b)
                                   : c.op == '-' ? paper::difference(c.a, c.b)
                                                 : paper::product(c.a, c.b);
        EXPECT_EQ(result, c.result) << c.a << c.op << c.b;
    }
}

// Zeros are dropped where they change nothing, and a lone zero survives.
TEST(PaperArithmetic, NormalFormsAndComparisons) {
    EXPECT_EQ(paper::normal("012,50"), "12,5");
    EXPECT_EQ(paper::normal("00,5"), "0,5");
    EXPECT_EQ(paper::normal("0,000"), "0");
    EXPECT_EQ(paper::normal("100,0"), "100");
    EXPECT_EQ(paper::normal("000"), "0");
    // Comparing the digits unaligned would put 999 after 10, hence this pair. The next one differs
    // only in a zero behind the comma.
    EXPECT_EQ(paper::compare("9,99", "10"), -1);
    EXPECT_EQ(paper::compare("12,0", "12"), 0);
    EXPECT_EQ(paper::compare("0,5", "0,05"), 1);
    EXPECT_EQ(paper::decimals("3,250"), 3);
    EXPECT_EQ(paper::decimals("325"), 0);
}
