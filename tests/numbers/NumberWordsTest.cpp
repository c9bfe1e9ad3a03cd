// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberWords.h"
#include "BareItems.h"
#include "NumberModel.h"
#include "numbers/NumberGenerators.h"

#include <gtest/gtest.h>

namespace {

// Checks how numbers are spelled out in Turkish words. A table of fixed digits pins the exact
// text, and sheets drawn from many seeds are then read back into values and searched for forms
// that must not occur. The last test covers one-digit items, which have to be single words.
struct WordCase {
    int digits;
    int item;
    std::vector<GroupDigits> groups; // highest group first, each {hundreds, tens, ones}
    const char* text;
};

// Each group lists all three places, even those that the digit count leaves out. With 2 digits {6,
// 0, 7} reads "yedi", as its hundreds don't count; with 4 digits {3, 3, 1} is a thousands group of
// one.
const WordCase wordCases[] = {
    {3, 1, {{4, 5, 3}}, "dört yüz elli üç"},
    {3, 1, {{1, 0, 0}}, "yüz "},
    {3, 1, {{0, 0, 0}}, "sıfır"},
    {2, 1, {{6, 0, 7}}, "yedi"},
    {1, 1, {{5, 5, 0}}, "sıfır"},
    {4, 1, {{3, 3, 1}, {2, 0, 5}}, " bin iki yüz beş"},
    {5, 1, {{9, 2, 3}, {0, 1, 0}}, "yirmi üç bin on "},
    {7, 1, {{2, 2, 1}, {0, 0, 0}, {9, 0, 0}}, "bir milyon  bin dokuz yüz "},
    // A thousands group of one loses its "bir"; 21 thousand and one million keep it.
    {6, 1, {{0, 0, 1}, {0, 0, 0}}, " bin "},
    {6, 1, {{0, 2, 1}, {0, 0, 0}}, "yirmi bir bin "},
    {9, 1, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, "bir milyon  bin bir"},
    {9, 1, {{1, 0, 1}, {1, 0, 0}, {0, 1, 1}}, "yüz bir milyon yüz  bin on bir"},
    // A millions group with no words reads "bir milyon", whichever of its places were drawn.
    {7, 1, {{5, 5, 0}, {6, 6, 0}, {5, 0, 6}}, "bir milyon altı yüz altmış  bin beş yüz altı"},
    {8, 1, {{3, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "bir milyon  bin "},
    {9, 1, {{0, 0, 0}, {0, 0, 1}, {0, 2, 0}}, "bir milyon  bin yirmi "},
    // The last rows of 5 and 6 digits keep a one-digit units group.
    {5, 24, {{0, 4, 4}, {7, 8, 9}}, "kırk dört bin dokuz"},
    {6, 48, {{1, 1, 1}, {7, 8, 0}}, "yüz on bir bin "},
    {6, 23, {{1, 1, 1}, {7, 8, 0}}, "yüz on bir bin yedi yüz seksen "},
    {8, 24, {{0, 1, 2}, {3, 0, 0}, {0, 0, 0}}, "on iki milyon üç yüz  bin "},
};

} // namespace

TEST(NumberWords, DigitsGiveTheirWordsWithEveryBlank) {
    for (const auto& c : wordCases) {
        SCOPED_TRACE(c.text);
        // Compared blank for blank: "yüz " ends in one, " bin " starts with one, and an empty
        // thousands group leaves two after "milyon".
        EXPECT_EQ(numberWordText(c.groups, c.digits, c.item), c.text);
    }
}

TEST(NumberWords, EveryItemNamesANumberOfAtMostTheDigitCount) {
    for (int digits = 1; digits <= 9; ++digits) {
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            Random random;
            random.seed(seed);
            const BareItems sheet = drawBareItems(MakeNumberWordItems, digits, random);
            EXPECT_EQ(sheet.title, "Aşağıdaki sayıları rakamla yazınız.");
            EXPECT_EQ(sheet.leftWidth, digits >= 7 ? 1000 : 330);
            for (std::size_t i = 0; i < sheet.items.size(); ++i) {
                const std::string& text = sheet.items[i];
                SCOPED_TRACE(text);
                const long long value = wordsValue(text);
                // Stops here on a negative value, whose minus sign would count as a digit in the
                // next check.
                ASSERT_GE(value, 0);
                // At most, not exactly: leading places may be drawn as zero, and then the number
                // is shorter.
                EXPECT_LE(std::to_string(value).size(), static_cast<std::size_t>(digits));
                EXPECT_EQ(text.find("bir yüz"), std::string::npos);
                EXPECT_TRUE(text == "sıfır" || text.find("sıfır") == std::string::npos);
                // Looks at the start of the text only, since "yirmi bir bin" rightly keeps its
                // "bir".
                EXPECT_EQ(text.rfind("bir bin", 0), std::string::npos);
                EXPECT_EQ(text.find("milyon bir bin"), std::string::npos);
                EXPECT_NE(text.rfind(" milyon", 0), 0u);
                // The index counts from 0, so 23 and 47 are items 24 and 48, the last of each
                // column.
                if ((i == 23 || i == 47) && (digits == 5 || digits == 6)) {
                    // "kırk dört bin dokuz" is 44009, which leaves 9.
                    EXPECT_LT(value % 1000, 10);
                }
            }
        }
    }
}

TEST(NumberWords, OneDigitItemsAreOneWord) {
    Random random;
    random.seed(11);
    for (const auto& text : drawBareItems(MakeNumberWordItems, 1, random).items) {
        // A blank at the end would fail as well, so the word for a ones digit must carry none,
        // unlike "yüz " or "on ".
        EXPECT_EQ(text.find(' '), std::string::npos) << text;
    }
}
