// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetCodeSamples.h"
#include "common/MixedRadix.h"

#include <gtest/gtest.h>

namespace {

// The code of these fields, with the check symbol that makes it pass the first test.
std::string craftedCode(const std::vector<RadixField>& fields) {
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

// Field i of the content, pushed to the value one past its range: the decoder names the
// field, whichever it is.
TEST(SheetCodeJunk, EachFieldPushedOnePastItsRangeIsRefused) {
    std::mt19937_64 engine(41);
    for (const SheetWindow window : everyWindow()) {
        for (int i = 0; i < 300; ++i) {
            const SheetCodeContent content = randomContent(window, engine);
            const std::vector<RadixField> fields = sheetCodeRadixFields(content);
            for (std::size_t at = 0; at < fields.size(); ++at) {
                std::vector<RadixField> pushed = fields;
                pushed[at].value = pushed[at].radix - 1;
                const std::string message = refusal(craftedCode(pushed));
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

TEST(SheetCodeJunk, TheMessageNamesThePushedField) {
    // Half-page "Bölme" › "İleri seviye bölme": window, two lists, two numbers and Yes/No,
    // then the state's two words.
    const SheetCodeContent content{.window = SheetWindow::HalfPageColumn,
                                   .choices = {3, 1},
                                   .answers = {9, 5, 1},
                                   .randomState = 0x0123456789ABCDEF};
    const std::vector<RadixField> fields = sheetCodeRadixFields(content);
    ASSERT_EQ(fields.size(), 8u);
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
        EXPECT_EQ(refusal(craftedCode(pushed)), push.message) << push.field;
    }
}

TEST(SheetCodeJunk, ALeftoverAboveTheLastFieldIsRefused) {
    std::mt19937_64 engine(43);
    for (const SheetWindow window : everyWindow()) {
        std::vector<RadixField> fields = sheetCodeRadixFields(randomContent(window, engine));
        fields.push_back({.value = 1, .radix = 2});
        EXPECT_EQ(refusal(craftedCode(fields)), "Kâğıt kodu hiçbir kâğıda karşılık gelmiyor.");
    }
    // The largest number of 19 symbols lies past the end of every window's fields.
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
    std::vector<RadixField> fields = sheetCodeRadixFields(content);
    EXPECT_EQ(refusal(craftedCode(fields)),
              "Bu kâğıt kodu hazırlanamayan bir kâğıdı gösteriyor: Sıfır istenmediğinde en büyük "
              "sayı en az 3 olmalıdır.");
}

// Any 19 digits with the right check symbol: a message, or content whose own code is the
// same text, so that nothing decodes to what no preparation could have had.
TEST(SheetCodeJunk, RandomCodesWithARightCheckDecodeOnlyToRealContent) {
    std::mt19937_64 engine(47);
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        std::vector<int> digits;
        // Leading zeros as in small windows' codes, so that some land in range.
        const int leadingZeros = std::uniform_int_distribution<int>(0, 5)(engine);
        for (std::size_t d = 0; d < sheet_code_text::dataSymbolCount; ++d) {
            digits.push_back(static_cast<int>(d) < leadingZeros
                                 ? 0
                                 : std::uniform_int_distribution<int>(0, 30)(engine));
        }
        const std::string code = sheet_code_text::codeText(digits);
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
          std::string("2222-2222-2222-2222-222O")}) {
        EXPECT_THROW(decodeSheetCode(typed), SheetCodeError);
    }
}

} // namespace
