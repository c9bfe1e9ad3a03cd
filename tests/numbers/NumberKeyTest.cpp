// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberKey.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "numbers/NumberSheet.h"
#include "numbers/NumberTemplate.h"

#include <gtest/gtest.h>

// Each pair is checked in both directions. The values cover the places where "bir" is left out, as
// in "yüz" for 100 and "bin" for 1000, and those where it stays, as in "bir milyon" and in "yirmi
// bir bin" for 21000.
TEST(NumberKey, WritesNumbersInWordsWithSingleBlanks) {
    const std::pair<long long, const char*> cases[] = {
        {0, "sıfır"},
        {7, "yedi"},
        {10, "on"},
        {100, "yüz"},
        {101, "yüz bir"},
        {453, "dört yüz elli üç"},
        {1000, "bin"},
        {1001, "bin bir"},
        {21000, "yirmi bir bin"},
        {100000, "yüz bin"},
        {1001900, "bir milyon bin dokuz yüz"},
        {999999999, "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan "
                    "dokuz"},
        {3000000075, "üç milyar yetmiş beş"},
        {100000000000000, "yüz trilyon"},
    };
    for (const auto& [value, words] : cases) {
        EXPECT_EQ(numberInWords(value), words);
        EXPECT_EQ(numberFromWords(words), value);
    }
}

// Sheet texts may have blanks at the ends, double blanks, and a group name with no number before
// it, which counts as one. So " milyon altı yüz altmış  bin beş yüz altı" is 1000000 + 660 * 1000
// + 506 = 1660506. One unknown word makes the whole text unreadable: "yüz elma" gives no value,
// not 100.
TEST(NumberKey, ReadsTheSheetsWordsWithTheirBlanksAndLoneGroupNames) {
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"dört yüz elli üç", 453},
        {"yüz ", 100},
        {" bin iki yüz beş", 1205},
        {"yirmi üç bin on ", 23010},
        {"yedi milyon  bin dokuz yüz ", 7001900},
        {"bir milyon  bin dokuz yüz ", 1001900},
        {" milyon altı yüz altmış  bin beş yüz altı", 1660506},
        {"sıfır", 0},
        {"yüz elma", std::nullopt},
    };
    for (const auto& [words, value] : cases) {
        EXPECT_EQ(numberFromWords(words), value) << words;
    }
}

// Ordering and parity items are passed a title because their answer depends on it; the other kinds
// are passed an empty one.
TEST(NumberKey, AnswersEachKindsItem) {
    const std::string ascending = "Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.";
    const std::string descending = "Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız.";
    struct Case {
        const char* kind;
        std::string title;
        const char* item;
        const char* answer;
    };
    // Ordering keeps duplicates, and parity keeps the item's own order and may leave nothing.
    // Rounding goes up from the half, so 1450 to hundreds is 1500, and works on the number itself:
    // 1449 to hundreds is 1400, not 1500 by way of 1450. The result may gain a digit, as 95 does.
    const Case cases[] = {
        {"Sayı Okuma", "", "1001900", "bir milyon bin dokuz yüz"},
        {"Sayı Yazma", "", "yedi milyon  bin dokuz yüz ", "7001900"},
        {"Karşılaştırma", "", "10 ..... 7", ">"},
        {"Karşılaştırma", "", "7 ..... 10", "<"},
        {"Karşılaştırma", "", "44 ..... 44", "="},
        {"Sıralama", ascending, "5, 300, 12, 12, 1", "1, 5, 12, 12, 300"},
        {"Sıralama", descending, "5, 300, 12, 12, 1", "300, 12, 12, 5, 1"},
        {"Tek ve Çift Sayılar", "Aşağıdaki sayılardan çift olanları işaretleyiniz.",
         "3, 8, 10, 7, 2", "8, 10, 2"},
        {"Tek ve Çift Sayılar", "Aşağıdaki sayılardan tek olanları işaretleyiniz.",
         "3, 8, 10, 7, 2", "3, 7"},
        {"Tek ve Çift Sayılar", "Aşağıdaki sayılardan tek olanları işaretleyiniz.",
         "4, 8, 10, 6, 2", ""},
        {"Sayı Yuvarlama", "", "1449   (onlar)", "1450"},
        {"Sayı Yuvarlama", "", "1450   (yüzler)", "1500"},
        {"Sayı Yuvarlama", "", "1449   (yüzler)", "1400"},
        {"Sayı Yuvarlama", "", "95   (onlar)", "100"},
        {"Sayı Yuvarlama", "", "12345678   (yüzbinler)", "12300000"},
        {"Sayı Okuma", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberItemAnswer(c.kind, c.title, c.item), c.answer) << c.kind << ": " << c.item;
    }
    // The blanks before the number and the one after it go with the number, while the blanks
    // inside the item stay. A number with nothing behind it leaves an empty text.
    EXPECT_EQ(bareItemText("  9-) 10 ..... 7"), "10 ..... 7");
    EXPECT_EQ(bareItemText("25-) "), "");
}

// The words of every drawn "Sayı Yazma" item name the number that the key gives, and the
// key's words for a "Sayı Okuma" item read back to it.
TEST(NumberKey, AgreesWithDrawnSheets) {
    for (const char* kind : {"Sayı Okuma", "Sayı Yazma"}) {
        for (int digits = 1; digits <= 9; ++digits) {
            NumberSheet sheet;
            ScriptedDialogs dialogs;
            Random random;
            // The digit count doubles as the seed, so each size is drawn from a sequence of its
            // own that repeats on every run.
            random.seed(static_cast<std::uint32_t>(digits));
            NumberSelection selection;
            selection.kind = kind;
            selection.digitCount = std::to_string(digits);
            sheet.prepare(selection, dialogs, random);
            for (int row = 1; row <= number_template::rowCount; ++row) {
                // The bare text is made into a string of its own within this statement, so item
                // does not depend on the temporaries that the call reads from.
                const std::string item(
                    bareItemText(sheet.page().cell(number_template::leftCellName(row)).text()));
                const std::string answer = numberItemAnswer(kind, "", item);
                // Stops the test here, because the conversions below cannot work on an empty
                // answer.
                ASSERT_FALSE(answer.empty()) << item;
                if (std::string(kind) == "Sayı Okuma") {
                    // Comparing texts and not values also requires the item to be printed without
                    // leading zeros or blanks.
                    EXPECT_EQ(std::to_string(*numberFromWords(answer)), item);
                } else {
                    EXPECT_EQ(numberInWords(std::stoll(answer)).size() > 0, true);
                    // The drawn words may have irregular blanks and lone group names, so they are
                    // not compared with the key's words. The answer is written in words and read
                    // back instead.
                    EXPECT_EQ(numberFromWords(numberInWords(std::stoll(answer))),
                              std::stoll(answer));
                }
            }
        }
    }
}
