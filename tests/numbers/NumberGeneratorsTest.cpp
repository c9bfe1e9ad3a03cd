// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberGenerators.h"
#include "BareItems.h"
#include "common/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace {

// Checks the generators by rules their items must keep, not by fixed texts. forSheets draws a
// sheet for each digit count and seed through drawBareItems and hands it to a test's callback,
// which splits the items with numbersIn and holds the numbers against limits from tenTo. Facts
// that one sheet cannot show, such as both titles occurring, are collected in variables outside
// the callback and checked after the last sheet. Rounding starts at three digits, and its refusal
// below that must leave the generator untouched.
std::vector<long long> numbersIn(const std::string& text, const std::string& separator) {
    std::vector<long long> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // For the last piece end is npos, and npos - start is still at least the length left, so
        // substr stops at the end of the text. An empty or non-numeric piece makes stoll throw,
        // which fails the test.
        numbers.push_back(std::stoll(text.substr(start, end - start)));
        if (end == std::string::npos) {
            return numbers;
        }
        start = end + separator.size();
    }
}

// Accepts "0" and "120"; rejects an empty text, "007", and anything with a sign, space or
// separator.
bool plainDecimal(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
           (text == "0" || text[0] != '0');
}

// tenTo(0) is 1 and tenTo(9) is 1000000000. Exponents up to 18 fit in a long long.
long long tenTo(int e) {
    long long v = 1;
    while (e-- > 0) {
        v *= 10;
    }
    return v;
}

// Runs the generator for every digit count it accepts over many seeds.
template <typename Check> void forSheets(NumberGenerator generate, int firstDigits, Check check) {
    // From one digit this makes 9 × 40 = 360 sheets, from three digits 7 × 40 = 280, each with 48
    // items.
    for (int digits = firstDigits; digits <= 9; ++digits) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // Seeded anew for each sheet, so the digits and seed in the trace are enough to draw a
            // failing sheet again by itself.
            Random random;
            random.seed(seed);
            SCOPED_TRACE("digits " + std::to_string(digits) + ", seed " + std::to_string(seed));
            // A failed ASSERT inside the callback leaves only that call; the remaining sheets are
            // still checked.
            check(digits, drawBareItems(generate, digits, random));
        }
    }
}

} // namespace

TEST(NumberGenerators, ReadingItemsHaveTheirDigitRange) {
    // The shortest and longest number that each digit count allows.
    const int shortest[] = {0, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    forSheets(MakeReadingItems, 1, [&](int digits, const BareItems& sheet) {
        EXPECT_EQ(sheet.title, "Aşağıdaki sayıların okunuşunu yazınız.");
        for (const auto& text : sheet.items) {
            ASSERT_TRUE(plainDecimal(text)) << text;
            // The table is indexed by the digit count and its entry 0 is a filler. For 9 digits a
            // number may have 5 to 9 characters, for 3 digits 2 or 3.
            EXPECT_GE(text.size(), static_cast<std::size_t>(shortest[digits])) << text;
            EXPECT_LE(text.size(), static_cast<std::size_t>(digits)) << text;
            // Needed on its own, because plainDecimal accepts a single zero.
            EXPECT_NE(text, "0");
        }
    });
}

TEST(NumberGenerators, ComparisonPairsReachTenToTheDigitCount) {
    std::set<long long> seenOneDigit;
    forSheets(MakeComparisonItems, 1, [&](int digits, const BareItems& sheet) {
        EXPECT_EQ(sheet.title, "Aşağıdaki sayıları karşılaştırınız.");
        for (const auto& text : sheet.items) {
            const auto pair = numbersIn(text, " ..... ");
            ASSERT_EQ(pair.size(), 2u) << text;
            for (long long number : pair) {
                EXPECT_GE(number, 1);
                // The limit itself is allowed: for one digit the numbers go up to 10, not 9.
                EXPECT_LE(number, tenTo(digits));
                if (digits == 1) {
                    seenOneDigit.insert(number);
                }
            }
        }
    });
    // With the limits checked above, ten different values can only mean that each number from 1 to
    // 10 turned up.
    EXPECT_EQ(seenOneDigit.size(), 10u); // 1 … 10, ten included
}

TEST(NumberGenerators, OrderingRowsAndTheirShortLastRows) {
    std::set<std::string> titles;
    forSheets(MakeOrderingItems, 1, [&](int digits, const BareItems& sheet) {
        titles.insert(sheet.title);
        for (std::size_t i = 0; i < sheet.items.size(); ++i) {
            const auto row = numbersIn(sheet.items[i], ", ");
            ASSERT_EQ(row.size(), 5u) << sheet.items[i];
            // Indexes 23 and 47 are the 24th item of the left and of the right column.
            const bool lastRow = i == 23 || i == 47;
            for (long long number : row) {
                EXPECT_GE(number, 1);
                // The cap on the last rows matters from five digits on. At four digits both
                // branches would give 10000, and below that the smaller tenTo limit holds for the
                // last rows too.
                EXPECT_LE(number, digits > 4 && lastRow ? 10000 : tenTo(digits));
            }
        }
    });
    // Each sheet has one title, so the set proves over all sheets that both directions occur and
    // no third text does.
    EXPECT_THAT(titles, ::testing::UnorderedElementsAre(
                            "Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız.",
                            "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız."));
}

TEST(NumberGenerators, ParityRowsHaveNoLastRowException) {
    std::set<std::string> titles;
    bool longLastRow = false;
    forSheets(MakeParityItems, 1, [&](int digits, const BareItems& sheet) {
        titles.insert(sheet.title);
        for (std::size_t i = 0; i < sheet.items.size(); ++i) {
            const auto row = numbersIn(sheet.items[i], ", ");
            ASSERT_EQ(row.size(), 5u) << sheet.items[i];
            for (long long number : row) {
                EXPECT_GE(number, 1);
                EXPECT_LE(number, tenTo(digits));
                // The upper limit alone would also pass if the last rows stopped at 10000, as they
                // do for ordering. One larger number in row 24 of either column is enough to show
                // that they do not.
                longLastRow = longLastRow || ((i == 23 || i == 47) && number > 10000);
            }
        }
    });
    EXPECT_TRUE(longLastRow);
    EXPECT_THAT(titles, ::testing::UnorderedElementsAre(
                            "Aşağıdaki sayılardan çift olanları işaretleyiniz.",
                            "Aşağıdaki sayılardan tek olanları işaretleyiniz."));
}

TEST(NumberGenerators, RoundingPlaceLiesBelowTheLeadingDigit) {
    const std::vector<std::string> places = {"(onlar)", "(yüzler)", "(binler)", "(onbinler)",
                                             "(yüzbinler)"};
    forSheets(MakeRoundingItems, 3, [&](int digits, const BareItems& sheet) {
        EXPECT_EQ(sheet.title, "Aşağıdaki sayıları yuvarlayınız.");
        for (const auto& text : sheet.items) {
            const std::size_t gap = text.find("   ");
            ASSERT_NE(gap, std::string::npos) << text;
            const std::string number = text.substr(0, gap);
            ASSERT_TRUE(plainDecimal(number)) << text;
            const int length = static_cast<int>(number.size());
            // A number may be one digit shorter than asked: with 3 digits chosen, both 2 and 3
            // characters are accepted.
            EXPECT_TRUE(length == digits || length == digits - 1) << text;
            // The index in the list plus one is the power of ten to round to, and an unknown name
            // gives 5, which the next check stops. "(yüzler)" has index 1, so place 2, and needs
            // at least 3 digits; a two-digit number can only have "(onlar)".
            const auto place =
                std::find(places.begin(), places.end(), text.substr(gap + 3)) - places.begin();
            ASSERT_LT(place, 5) << text;
            // A place of 5 or more is named "(yüzbinler)" and needs at least 6 digits.
            EXPECT_LE(place + 1, length - 1) << text;
        }
    });
}

TEST(NumberGenerators, RoundingRefusesFewerThanThreeDigitsBeforeAnyDraw) {
    for (int digits : {1, 2}) {
        Random random;
        random.seed(3);
        // drawBareItems prepares an empty sheet before it calls the generator. That step draws
        // nothing, so the state compared at the end must be unchanged by both steps.
        const auto before = random.state();
        try {
            drawBareItems(MakeRoundingItems, digits, random);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "no refusal for " << digits << " digits";
        } catch (const PreparationRefused& refusal) {
            EXPECT_STREQ(refusal.what(),
                         "Sayı yuvarlama alıştırmaları en az 3 basamaklı sayılarla hazırlanır.");
        }
        EXPECT_EQ(random.state(), before);
    }
}
