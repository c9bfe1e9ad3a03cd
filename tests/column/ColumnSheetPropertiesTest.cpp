// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind promises the pupil, checked over many seeds: no carry where none is
// wanted, no borrowing, the lengths and ranges of the numbers, the remainders.
#include "column/ColumnSheet.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the numbers against rules of arithmetic instead of a model: no column sum above 9, no
// lower digit above the upper one, exact quotients, limits on length and size. Each table row
// names a kind, its scripted answers, how many problems the sheet must hold and a check for one
// problem. The test prepares the sheet under 60 seeds, verifies the form of the text, converts it
// to integers and passes them to the check. Slots beyond the expected count must be empty.
struct Problem {
    long long first;
    long long second;
};

using Check = std::function<void(const Problem&)>;

// The check is called for problems 1 to expectedCount. Columns give 50, divisions 30 on A4 and 35
// on A5.
struct PropertyCase {
    ColumnPage page;
    const char* operation;
    const char* kind;
    std::vector<std::string> typed;
    int expectedCount;
    Check check;
};

std::string digitsOf(long long v) {
    return std::to_string(v);
}

// Digit at place value j (0 = units), 0 beyond the number's length.
int placeDigit(long long v, int j) {
    // One digit is dropped per place: for 305 and j = 1 the value becomes 30 and the result is 0.
    // Once the number is used up the result stays 0, so a shorter number can be compared place by
    // place with a longer one.
    while (j-- > 0) {
        v /= 10;
    }
    return static_cast<int>(v % 10);
}

// The number 0 itself counts as having a zero digit, since its text is "0".
bool hasZeroDigit(long long v) {
    return digitsOf(v).find('0') != std::string::npos;
}

const PropertyCase propertyCases[] = {
    {ColumnPage::Full,
     "Toplama",
     "Eldesiz Toplama",
     {"3"},
     50,
     [](const Problem& p) {
         for (int j = 0; j < 10; ++j) {
             // No carry in any place: 52 + 37 passes with 9 and 7, while 52 + 39 fails on the
             // units, 2 + 9 = 11.
             EXPECT_LE(placeDigit(p.first, j) + placeDigit(p.second, j), 9);
         }
         EXPECT_GE(digitsOf(p.first).size(), digitsOf(p.second).size());
         EXPECT_LE(digitsOf(p.first).size(), 3u);
         EXPECT_GE(p.second, 1);
     }},
    {ColumnPage::Full,
     "Toplama",
     "Eldesiz Toplama",
     {"2"},
     50,
     [](const Problem& p) { EXPECT_EQ(digitsOf(p.first).size(), 2u); }},
    {ColumnPage::Full,
     "Toplama",
     "Eldesiz Toplama",
     {"7"},
     50, // falls back to 3 digits
     [](const Problem& p) { EXPECT_LE(digitsOf(p.first).size(), 3u); }},
    {ColumnPage::Half,
     "Toplama",
     "Eldesiz Toplama",
     {"7"},
     50,
     [](const Problem& p) {
         // A5 accepts the 7 that A4 replaces by 3, and the longer number has at least four digits.
         EXPECT_GE(digitsOf(p.first).size(), 4u);
         EXPECT_LE(digitsOf(p.first).size(), 7u);
     }},
    {ColumnPage::Full,
     "Toplama",
     "Eldeli Toplama (Basit)",
     {},
     50,
     [](const Problem& p) {
         EXPECT_EQ(digitsOf(p.first).size(), 2u);
         EXPECT_FALSE(hasZeroDigit(p.first));
         // The second number is added to the units of the first, so a carry is certain: 47 and 5
         // give 7 + 5 = 12.
         EXPECT_GE(p.first % 10 + p.second, 10);
     }},
    {ColumnPage::Full,
     "Toplama",
     "Eldeli sayılarla karışık",
     {"1"},
     50, // fallback 3
     [](const Problem& p) {
         EXPECT_LT(p.first, 1000);
         EXPECT_GE(p.second, 1);
         EXPECT_LE(p.second, p.first);
     }},
    {ColumnPage::Full,
     "Toplama",
     "Tek Basamaklı Sayılarla",
     {"9", "hayır"},
     50,
     [](const Problem& p) {
         EXPECT_GE(p.first, 1);
         EXPECT_GE(p.second, 1);
         EXPECT_LE(p.first, 9);
         EXPECT_LE(p.second, 9);
     }},
    {ColumnPage::Full,
     "Çıkarma",
     "Onluk bozmadan çıkarma",
     {"4"},
     50,
     [](const Problem& p) {
         EXPECT_FALSE(hasZeroDigit(p.first));
         EXPECT_FALSE(hasZeroDigit(p.second));
         EXPECT_GE(digitsOf(p.second).size(), 2u);
         for (int j = 0; j < 10; ++j) {
             // No borrowing: a lower digit is never larger than the one above it. Places beyond
             // both numbers compare 0 with 0.
             EXPECT_LE(placeDigit(p.second, j), placeDigit(p.first, j));
         }
     }},
    {ColumnPage::Full,
     "Çıkarma",
     "Tek Basamaklı Sayılarla",
     {"9", "evet"},
     50,
     [](const Problem& p) {
         // The typed bound is exclusive in this kind: 9 allows 8 at most. The A5 row below shows
         // the smallest case, where 2 leaves 1 as the sole first number.
         EXPECT_LE(p.first, 8);
         EXPECT_GE(p.first, 1);
         EXPECT_LE(p.second, p.first);
     }},
    {ColumnPage::Half,
     "Çıkarma",
     "Tek Basamaklı Sayılarla",
     {"2", "evet"},
     50,
     [](const Problem& p) {
         EXPECT_EQ(p.first, 1);
         EXPECT_LE(p.second, 1);
     }},
    {ColumnPage::Full,
     "Çıkarma",
     "20'den küçük sayılar ile",
     {},
     50,
     [](const Problem& p) {
         EXPECT_GE(p.first, 10);
         EXPECT_LE(p.first, 19);
         EXPECT_GE(p.second, 1);
         EXPECT_LE(p.second, 9);
     }},
    {ColumnPage::Full,
     "Çıkarma",
     "Onluk bozarak çıkarma",
     {"4"},
     50,
     [](const Problem& p) {
         EXPECT_LT(p.first, 10000);
         EXPECT_GE(p.second, 1);
         EXPECT_LE(p.second, p.first);
     }},
    {ColumnPage::Full,
     "Çarpma",
     "Eldesiz çarpma",
     {"4"},
     50,
     [](const Problem& p) {
         EXPECT_GE(p.second, 2);
         EXPECT_LE(p.second, 4);
         EXPECT_NE(digitsOf(p.first)[0], '0');
         for (char d : digitsOf(p.first)) {
             // The product of each digit has to stay a single digit. With a multiplier of 4 the
             // digits 0 to 2 pass, as 2 * 4 = 8 but 3 * 4 = 12.
             EXPECT_LE((d - '0') * p.second, 9);
         }
     }},
    {ColumnPage::Full,
     "Çarpma",
     "Çarpım tablosu",
     {"2"},
     50,
     [](const Problem& p) {
         EXPECT_EQ(p.second, 2);
         EXPECT_GE(p.first, 2);
         EXPECT_LE(p.first, 9);
     }},
    {ColumnPage::Full,
     "Çarpma",
     "Tek basamaklı sayı ile eldeli",
     {"2", "9"},
     50,
     [](const Problem& p) {
         EXPECT_LT(p.first, 100);
         EXPECT_GE(p.second, 2);
         EXPECT_LE(p.second, 9);
     }},
    {ColumnPage::Full,
     "Çarpma",
     "Çok basamaklı sayılarla basit",
     {},
     50,
     [](const Problem& p) {
         EXPECT_GE(p.second, 10);
         EXPECT_GE(p.first, p.second);
         for (char d : digitsOf(p.first)) {
             EXPECT_LE(d, '5'); // a number below 10 becomes 10 to 15
         }
     }},
    {ColumnPage::Full,
     "Bölme",
     "Temel bölme (2-3. sınıf)",
     {"5", "6", "hayır"},
     30,
     [](const Problem& p) {
         EXPECT_EQ(p.first % p.second, 0);
         EXPECT_GE(p.second, 2);
         EXPECT_LE(p.second, 5);
         EXPECT_GE(p.first / p.second, 2);
         EXPECT_LE(p.first / p.second, 6);
     }},
    {ColumnPage::Half,
     "Bölme",
     "Temel bölme (2-3. sınıf)",
     {"5", "6", "evet"},
     35,
     [](const Problem& p) {
         // Integer division drops the remainder, so the limit holds while the remainder is smaller
         // than the divisor: 34 / 5 is still 6, 35 / 5 would be 7.
         EXPECT_LE(p.first / p.second, 6);
         EXPECT_GE(p.first / p.second, 2);
     }},
    {ColumnPage::Full,
     "Bölme",
     "İleri seviye bölme (3-4-5. sınıf)",
     {},
     30,
     [](const Problem& p) {
         EXPECT_GE(p.second, 2);
         EXPECT_LE(p.second, 9);
         EXPECT_LT(p.first, 100);
         EXPECT_EQ(p.first % p.second, 0);
     }},
    {ColumnPage::Half,
     "Bölme",
     "İleri seviye bölme (3-4-5. sınıf)",
     {"6", "9", "evet"},
     35,
     [](const Problem& p) { // K2 = 9 mod 6 = 3
         EXPECT_LT(p.second, 1000);
         EXPECT_LT(p.first, 1000000);
         // The dividend is at least as large as the divisor, so no quotient is 0.
         EXPECT_GE(p.first / p.second, 1);
     }},
};

TEST(ColumnSheetProperties, EveryProblemKeepsItsKindsPromise) {
    for (const PropertyCase& c : propertyCases) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::string(c.operation) + " / " + c.kind + " seed " +
                         std::to_string(seed));
            Random random;
            // The factor sets the seeds apart: 7919, 15838 and so on up to 475140.
            random.seed(seed * 7919u);
            ScriptedDialogs dialogs(c.typed);
            ColumnSheet sheet(c.page);
            sheet.prepare({c.operation, c.kind}, dialogs, random);
            for (int k = 1; k <= 50; ++k) {
                const ColumnProblem& entry = sheet.problems()[static_cast<std::size_t>(k)];
                if (k > c.expectedCount) {
                    ASSERT_TRUE(entry.FirstNumber.empty() && entry.SecondNumber.empty());
                    // The empty text was just confirmed, and std::stoll would throw on it.
                    continue;
                }
                ASSERT_FALSE(entry.FirstNumber.empty());
                EXPECT_NE(entry.FirstNumber[0], '-');
                // A lone "0" is a valid number, but a leading zero as in "07" is not.
                EXPECT_TRUE(entry.FirstNumber == "0" || entry.FirstNumber[0] != '0');
                c.check({std::stoll(entry.FirstNumber), std::stoll(entry.SecondNumber)});
                // The checks use EXPECT, which records a failure and carries on. Without this
                // return one broken rule could be reported for thousands of problems; with it, the
                // remaining rows are not run either.
                if (::testing::Test::HasFailure()) {
                    return; // one failing problem is enough to read
                }
            }
        }
    }
}

} // namespace
