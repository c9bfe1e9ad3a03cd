// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetCodeSamples.h"
#include "common/MixedRadix.h"
#include "common/ReedSolomon31.h"
#include "common/SheetCodeFrame.h"
#include "sheet/SheetCodeLayout.h"
#include "sheet/SheetCodes206.h"

#include <gtest/gtest.h>

namespace {

const std::string newer(sheet_code_frame::newerReleaseMessage);

// The code of these fields in the current format, its checks right.
std::string craftedCode(const std::vector<RadixField>& fields) {
    return sheet_code_frame::framedCode(
        MixedRadixNumber::fromFields(fields, sheet_code_frame::payloadSymbolCount).digits());
}

// The code of these fields as release 2.06 wrote it, its check symbol right.
std::string craftedCode206(const std::vector<RadixField>& fields) {
    return sheet_code_text::codeText(
        MixedRadixNumber::fromFields(fields, sheet_code_text::dataSymbolCount).digits());
}

std::string refusal(const std::string& typed) {
    try {
        decodeSheetCode(typed);
    } catch (const SheetCodeError& error) {
        return error.what();
    }
    return "(accepted)";
}

// A window past the last one, or an item past the end of its list but within the list's room
// in the code, is what a newer release wrote: refused as such, never read as another sheet.
TEST(SheetCodeJunk, WindowsAndItemsPastThisReleasesListsAreANewerReleases) {
    std::mt19937_64 engine(41);
    for (const SheetWindow window : everyWindow()) {
        const SheetCodeFields& fields = sheetCodeFields(window);
        for (int i = 0; i < 100; ++i) {
            const SheetCodeContent content = randomContent(window, engine);
            const std::vector<RadixField> radix = sheetCodeRadixFields(content);
            for (std::uint64_t value = sheetWindowCount; value < windowCapacity; value += 5) {
                std::vector<RadixField> pushed = radix;
                pushed[0].value = value;
                EXPECT_EQ(refusal(craftedCode(pushed)), newer);
            }
            std::vector<int> earlier;
            for (std::size_t list = 0; list < fields.choiceCount; ++list) {
                // Value 0 is "none"; items count from 1.
                const int items = fields.choiceRange(earlier) -
                                  (fields.choiceHasNone && fields.choiceHasNone(earlier) ? 1 : 0);
                std::vector<RadixField> pushed = radix;
                pushed[list + 1].value = static_cast<std::uint64_t>(items) + 1;
                if (pushed[list + 1].value < pushed[list + 1].radix) {
                    EXPECT_EQ(refusal(craftedCode(pushed)), newer) << list;
                }
                earlier.push_back(content.choices[list]);
            }
        }
    }
}

TEST(SheetCodeJunk, ANewerFormatIsANewerReleases) {
    for (int version = sheet_code_frame::currentVersion + 1; version < 31; ++version) {
        std::vector<int> symbols(22, 0);
        symbols[0] = version;
        for (const int check : reed_solomon_31::checkSymbols(symbols)) {
            symbols.push_back(check);
        }
        EXPECT_EQ(refusal(sheet_code_text::groupedText(symbols)), newer) << version;
    }
}

// "None" where the window needs a choice: the first list of a column window.
TEST(SheetCodeJunk, NoneWhereTheListNeedsAChoiceIsRefused) {
    const SheetCodeContent content{.window = SheetWindow::FullPageColumn,
                                   .choices = {3, 1},
                                   .answers = {6, 4, 1},
                                   .randomState = 77};
    std::vector<RadixField> fields = sheetCodeRadixFields(content);
    fields[1].value = 0;
    EXPECT_EQ(refusal(craftedCode(fields)),
              "Kâğıt kodundaki 1. seçim geçersiz: bu liste boş bırakılamaz.");
}

// Release 2.06's codes: each field pushed to the value one past its range is refused by name.
TEST(SheetCodeJunk, EachFieldOfAnEarlierReleasesCodePushedPastItsRangeIsRefused) {
    std::mt19937_64 engine(42);
    for (const SheetWindow window : everyWindow()) {
        // The side-by-side lists are numbered otherwise since: 2.06 had no "none" for them.
        if (window == SheetWindow::SideBySide) {
            continue;
        }
        for (int i = 0; i < 300; ++i) {
            const std::vector<RadixField> fields = radixFields206(randomContent(window, engine));
            for (std::size_t at = 0; at < fields.size(); ++at) {
                std::vector<RadixField> pushed = fields;
                pushed[at].value = pushed[at].radix - 1;
                const std::string message = refusal(craftedCode206(pushed));
                EXPECT_TRUE(message.starts_with("Kâğıt kodu")) << message;
                EXPECT_NE(message.find("geçersiz"), std::string::npos) << message;
            }
        }
    }
}

struct Pushed {
    std::size_t field;
    std::string message;
};

TEST(SheetCodeJunk, TheMessageNamesThePushedFieldOfAnEarlierReleasesCode) {
    // Half-page "Bölme" › "İleri seviye bölme": window, two lists, two numbers and Yes/No,
    // then the state's two words.
    const SheetCodeContent content{.window = SheetWindow::HalfPageColumn,
                                   .choices = {3, 1},
                                   .answers = {9, 5, 1},
                                   .randomState = 0x0123456789ABCDEF};
    const std::vector<RadixField> fields = radixFields206(content);
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(decodeSheetCode(craftedCode206(fields)), content);
    const std::vector<Pushed> cases = {
        {0, "Kâğıt kodundaki pencere geçersiz: böyle bir pencere yok."},
        {1, "Kâğıt kodundaki 1. seçim geçersiz: listede öyle bir öğe yok."},
        {2, "Kâğıt kodundaki 2. seçim geçersiz: listede öyle bir öğe yok."},
        {3, "Kâğıt kodundaki 1. yanıt geçersiz: aralığın dışında."},
        {5, "Kâğıt kodundaki 3. yanıt geçersiz: aralığın dışında."},
        {6, "Kâğıt kodundaki rastgele sayı durumu geçersiz."},
        {7, "Kâğıt kodundaki rastgele sayı durumu geçersiz."},
    };
    for (const Pushed& push : cases) {
        std::vector<RadixField> pushed = fields;
        pushed[push.field].value = pushed[push.field].radix - 1;
        EXPECT_EQ(refusal(craftedCode206(pushed)), push.message) << push.field;
    }
}

TEST(SheetCodeJunk, ALeftoverAboveTheLastFieldIsRefused) {
    std::mt19937_64 engine(43);
    for (const SheetWindow window : everyWindow()) {
        const SheetCodeContent content = randomContent(window, engine);
        std::vector<RadixField> fields = sheetCodeRadixFields(content);
        fields.push_back({.value = 1, .radix = 2});
        EXPECT_EQ(refusal(craftedCode(fields)), "Kâğıt kodu hiçbir kâğıda karşılık gelmiyor.");
        if (window != SheetWindow::SideBySide) {
            std::vector<RadixField> fields206 = radixFields206(content);
            fields206.push_back({.value = 1, .radix = 2});
            EXPECT_EQ(refusal(craftedCode206(fields206)),
                      "Kâğıt kodu hiçbir kâğıda karşılık gelmiyor.");
        }
    }
    // The largest numbers of 21 and of 19 symbols lie past the end of every window's fields.
    EXPECT_THROW(decodeSheetCode(sheet_code_frame::framedCode(std::vector<int>(21, 30))),
                 SheetCodeError);
    EXPECT_THROW(decodeSheetCode(sheet_code_text::codeText(std::vector<int>(19, 30))),
                 SheetCodeError);
}

TEST(SheetCodeJunk, AnswersThatTheSheetRefusesAreNoCode) {
    // One-digit subtraction, largest number 2, no zeros: nothing to draw from.
    const SheetCodeContent content{.window = SheetWindow::FullPageColumn,
                                   .choices = {1, 0},
                                   .answers = {2, 0},
                                   .randomState = 5};
    EXPECT_THROW(encodeSheetCode(content), SheetCodeError);
    const std::string message = "Bu kâğıt kodu hazırlanamayan bir kâğıdı gösteriyor: Sıfır "
                                "istenmediğinde en büyük sayı en az 3 olmalıdır.";
    EXPECT_EQ(refusal(craftedCode(sheetCodeRadixFields(content))), message);
    EXPECT_EQ(refusal(craftedCode206(radixFields206(content))), message);
}

// Any payload with right checks: a message, or content whose own code is the same text, so
// that nothing decodes to what no preparation could have had.
TEST(SheetCodeJunk, RandomCodesWithRightChecksDecodeOnlyToRealContent) {
    std::mt19937_64 engine(47);
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        std::vector<int> digits;
        // Leading zeros as in small windows' codes, so that some land in range.
        const int leadingZeros = std::uniform_int_distribution<int>(2, 7)(engine);
        for (std::size_t d = 0; d < sheet_code_frame::payloadSymbolCount; ++d) {
            digits.push_back(static_cast<int>(d) < leadingZeros
                                 ? 0
                                 : std::uniform_int_distribution<int>(0, 30)(engine));
        }
        const std::string code = sheet_code_frame::framedCode(digits);
        try {
            const SheetCodeContent content = decodeSheetCode(code);
            EXPECT_EQ(encodeSheetCode(content), code);
            ++decoded;
        } catch (const SheetCodeError& error) {
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
    std::cout << decoded << " of 20000 random codes decode\n";
}

TEST(SheetCodeJunk, TextsThatAreNoCodeGiveTheirMessage) {
    for (const std::string& typed :
         {std::string(), std::string("K7QX"), std::string(200, 'A'), std::string("\0\0\0", 3),
          std::string("2222-2222-2222-2222-222O"), std::string("3222-2222-2222-2222-2222-2222")}) {
        EXPECT_THROW(decodeSheetCode(typed), SheetCodeError);
    }
}

} // namespace
