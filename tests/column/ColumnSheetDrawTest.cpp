// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of both windows against the independent model, entry by entry, over many
// seeds and answers (defaults by Cancel, fallbacks, bounds), and the questions each asks.
#include "BuildInfo.h"
#include "ColumnModel.h"
#include "column/ColumnSheet.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Runs the sheet and an independent model side by side from equal seeds and demands the same
// numbers, the same rule and sign, and the same generator state afterwards. Because the states
// must agree, a surplus or missing draw is caught even when the visible numbers happen to match. A
// second table lists the questions of the kinds, with the default text for either page size, and
// is checked against what the scripted dialogs recorded. Both tables are walked by one test each,
// so a new kind needs a row in both.
struct DrawCase {
    ColumnPage page;
    const char* operation;
    const char* kind;
    std::vector<std::string> typed; // the answers given; fewer than asked means Cancel
    std::vector<int> numbers;       // the same answers as the model reads them
    bool yes;
};

constexpr ColumnPage Full = ColumnPage::Full;
constexpr ColumnPage Half = ColumnPage::Half;

// The numbers column holds the answer as typed or, where the user cancels, the default of that
// page size: multi-digit multiplication without carrying has {} typed and {3, 2, 5} for the model,
// the defaults listed in questionCases. Fallbacks are not applied in this table. An A4 answer of 7
// is passed on as 7, and the model has to arrive at 3 by itself. Kinds that ask nothing have both
// lists empty.
const DrawCase drawCases[] = {
    // Cancel everywhere: the defaults of each window.
    {Full, "Toplama", "Tek Basamaklı Sayılarla", {}, {9}, false},
    {Half, "Toplama", "Tek Basamaklı Sayılarla", {"5", "evet"}, {5}, true},
    {Full, "Toplama", "Tek Basamaklı Sayılarla", {"2", "evet"}, {2}, true}, // below 3: 9
    {Full, "Toplama", "Eldesiz Toplama", {}, {2}, false},
    {Half, "Toplama", "Eldesiz Toplama", {}, {4}, false},
    {Full, "Toplama", "Eldesiz Toplama", {"7"}, {7}, false}, // A4 falls back to 3
    {Half, "Toplama", "Eldesiz Toplama", {"9"}, {9}, false},
    {Half, "Toplama", "Eldesiz Toplama", {"1"}, {1}, false},
    {Full, "Toplama", "Eldeli Toplama (Basit)", {}, {}, false},
    {Half, "Toplama", "Eldeli Toplama (Basit)", {}, {}, false},
    {Full, "Toplama", "Eldeli sayılarla karışık", {"1"}, {1}, false},
    {Full, "Toplama", "Eldeli sayılarla karışık", {"6"}, {6}, false},
    {Half, "Toplama", "Eldeli sayılarla karışık", {"9"}, {9}, false},
    {Full, "Çıkarma", "Tek Basamaklı Sayılarla", {}, {9}, false},
    {Half, "Çıkarma", "Tek Basamaklı Sayılarla", {"2", "evet"}, {2}, true},
    {Full, "Çıkarma", "Tek Basamaklı Sayılarla", {"3", "hayır"}, {3}, false},
    {Half, "Çıkarma", "Tek Basamaklı Sayılarla", {"10", "evet"}, {10}, true},
    {Full, "Çıkarma", "20'den küçük sayılar ile", {}, {}, false},
    {Half, "Çıkarma", "20'den küçük sayılar ile", {}, {}, false},
    {Full, "Çıkarma", "Onluk bozmadan çıkarma", {"4"}, {4}, false},
    {Half, "Çıkarma", "Onluk bozmadan çıkarma", {"9"}, {9}, false},
    {Full, "Çıkarma", "Onluk bozarak çıkarma", {}, {2}, false},
    {Half, "Çıkarma", "Onluk bozarak çıkarma", {"9"}, {9}, false},
    {Full, "Çarpma", "Tek Basamaklı Sayılarla", {}, {4}, false},
    {Half, "Çarpma", "Tek Basamaklı Sayılarla", {"9"}, {9}, false},
    {Full, "Çarpma", "Çarpım tablosu", {"2"}, {2}, false},
    {Half, "Çarpma", "Çarpım tablosu", {"0"}, {0}, false},
    {Full, "Çarpma", "Eldesiz çarpma", {"4"}, {4}, false},
    {Half, "Çarpma", "Eldesiz çarpma", {"9"}, {9}, false},
    {Full, "Çarpma", "Tek basamaklı sayı ile eldeli", {}, {2, 4}, false},
    {Half, "Çarpma", "Tek basamaklı sayı ile eldeli", {"9", "9"}, {9, 9}, false},
    {Full, "Çarpma", "Tek basamaklı sayı ile eldeli", {"5", "1"}, {5, 1}, false},
    {Full, "Çarpma", "Çok basamaklı sayılarla basit", {}, {3, 2, 5}, false},
    {Half, "Çarpma", "Çok basamaklı sayılarla basit", {"5", "4", "9"}, {5, 4, 9}, false},
    {Half, "Çarpma", "Çok basamaklı sayılarla basit", {"6", "5", "1"}, {6, 5, 1}, false},
    {Full, "Çarpma", "Çok basamaklı sayılarla eldeli", {}, {3, 2}, false},
    {Half, "Çarpma", "Çok basamaklı sayılarla eldeli", {"9", "9"}, {9, 9}, false},
    {Full, "Çarpma", "Çok basamaklı sayılarla eldeli", {"9", "9"}, {9, 9}, false},
    {Full, "Bölme", "Temel bölme (2-3. sınıf)", {}, {4, 4}, false},
    {Half, "Bölme", "Temel bölme (2-3. sınıf)", {"9", "9", "evet"}, {9, 9}, true},
    {Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {}, {2, 1}, false},
    {Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"7", "9", "evet"}, {7, 9}, true},
    {Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"6", "4", "evet"}, {6, 4}, true},
    {Half, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"9", "8", "evet"}, {9, 8}, true},
    {Half, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {}, {4, 1}, false},
};

const char* pageName(ColumnPage page) {
    return page == Full ? "A4" : "A5";
}

TEST(ColumnSheetDraws, EveryKindMatchesTheModelEntryByEntry) {
    for (const DrawCase& c : drawCases) {
        // The last seed is above 2147483647, the largest signed 32-bit value, so seeding has to
        // keep the full unsigned range.
        for (std::uint32_t seed : {1u, 2u, 7u, 99u, 1234u, 65535u, 4000000000u}) {
            SCOPED_TRACE(std::string(pageName(c.page)) + " " + c.operation + " / " + c.kind +
                         " seed " + std::to_string(seed));
            Random random;
            random.seed(seed);
            ScriptedDialogs dialogs(c.typed);
            ColumnSheet sheet(c.page);
            sheet.prepare({c.operation, c.kind}, dialogs, random);

            // A second generator with the same seed lets the model draw the same sequence without
            // disturbing the sheet's own.
            Random modelRandom;
            modelRandom.seed(seed);
            const model::Sheet expected =
                model::draw(c.operation, c.kind, c.page == Full, c.numbers, c.yes, modelRandom);
            // This comes before the entries because a shifted sequence would make them differ as
            // well, and the cause would be harder to read from a wrong number.
            ASSERT_EQ(random.state(), modelRandom.state()) << "a draw too many or too few";
            // The sheet's table counts its problems from 1 and the model's list from 0, so problem
            // k is compared with entries[k - 1].
            for (std::size_t k = 1; k <= 50; ++k) {
                const ColumnProblem& got = sheet.problems()[k];
                // Slots past the model's last entry must be empty strings. A division on A4 fills
                // 30, so slots 31 to 50 are checked for emptiness.
                if (k <= expected.entries.size()) {
                    ASSERT_EQ(got.FirstNumber, std::to_string(expected.entries[k - 1].first))
                        << "entry " << k;
                    ASSERT_EQ(got.SecondNumber, std::to_string(expected.entries[k - 1].second))
                        << "entry " << k;
                } else {
                    ASSERT_EQ(got.FirstNumber, "") << "entry " << k;
                    ASSERT_EQ(got.SecondNumber, "") << "entry " << k;
                }
            }
            // A negative width is the model's mark for a kind without rule and sign; the sheet
            // then has to hold no value instead of a width of its own.
            if (expected.ruleWidth < 0) {
                EXPECT_FALSE(sheet.lastRuleAndSign().has_value());
            } else {
                // Fatal, because the next two lines dereference the optional.
                ASSERT_TRUE(sheet.lastRuleAndSign().has_value());
                EXPECT_EQ(sheet.lastRuleAndSign()->width, expected.ruleWidth);
                EXPECT_EQ(sheet.lastRuleAndSign()->sign, expected.sign);
            }
        }
    }
}

// The generator belongs to the caller and prepare() must not reseed it, otherwise the second sheet
// would repeat the first. With no scripted answers both sheets use the A4 default of two digits,
// hence the {2} given to the model.
TEST(ColumnSheetDraws, SuccessiveSheetsContinueOneSequence) {
    Random random;
    random.seed(5);
    ColumnSheet sheet(Full);
    ScriptedDialogs dialogs;
    sheet.prepare({"Toplama", "Eldesiz Toplama"}, dialogs, random);
    const ColumnProblem first = sheet.problems()[1];
    sheet.prepare({"Toplama", "Eldesiz Toplama"}, dialogs, random);

    Random modelRandom;
    modelRandom.seed(5);
    // The result is dropped on purpose: this call moves the model's generator past the first
    // sheet, so that the next one yields the second.
    model::draw("Toplama", "Eldesiz Toplama", true, {2}, false, modelRandom);
    const model::Sheet second =
        model::draw("Toplama", "Eldesiz Toplama", true, {2}, false, modelRandom);
    EXPECT_EQ(sheet.problems()[1].FirstNumber, std::to_string(second.entries[0].first));
    EXPECT_EQ(random.state(), modelRandom.state());
}

// One numeric question. The defaults are kept as text because they are compared with the text
// offered in the input box, before any conversion.
struct Asked {
    std::string prompt;
    std::string defaultFull;
    std::string defaultHalf;
};

// The numeric questions stand in the order they are asked. An empty yesNo means that the kind asks
// no yes/no question; otherwise that question comes last.
struct QuestionCase {
    const char* operation;
    const char* kind;
    std::vector<Asked> numbers;
    std::string yesNo;
};

// These three constants must stay above questionCases, which copies them: within one source file,
// such objects are initialised from top to bottom.
const std::string zeros = "İşlemlerde sıfır bulunmasını ister misiniz?";
const std::string remainder = "Bölmede kalan olsun mu?";
// Shared by the kinds that ask for one digit count. The defaults are those drawCases uses for
// cancelled sheets, 2 on A4 and 4 on A5.
const Asked digits{"En fazla kaç basamaklı olsun?", "2", "4"};

const QuestionCase questionCases[] = {
    {"Toplama", "Tek Basamaklı Sayılarla", {{"En büyük sayı kaç olsun?", "9", "9"}}, zeros},
    {"Toplama", "Eldesiz Toplama", {digits}, ""},
    {"Toplama", "Eldeli Toplama (Basit)", {}, ""},
    {"Toplama", "Eldeli sayılarla karışık", {digits}, ""},
    {"Çıkarma", "Tek Basamaklı Sayılarla", {{"En büyük sayı kaç olsun?", "9", "9"}}, zeros},
    {"Çıkarma", "20'den küçük sayılar ile", {}, ""},
    {"Çıkarma", "Onluk bozmadan çıkarma", {digits}, ""},
    {"Çıkarma", "Onluk bozarak çıkarma", {digits}, ""},
    {"Çarpma", "Tek Basamaklı Sayılarla", {{"En büyük sayı kaç olsun?", "4", "4"}}, ""},
    {"Çarpma", "Çarpım tablosu", {{"En büyük sayı kaç olsun?", "4", "4"}}, ""},
    {"Çarpma", "Eldesiz çarpma", {digits}, ""},
    {"Çarpma",
     "Tek basamaklı sayı ile eldeli",
     {{"1. sayı en fazla kaç basamaklı olsun?", "2", "4"},
      {"2. sayı en fazla kaç! olsun?", "4", "4"}},
     ""},
    {"Çarpma",
     "Çok basamaklı sayılarla basit",
     {{"1. sayı en fazla kaç basamaklı olsun?", "3", "3"},
      {"2. sayı en fazla kaç basamaklı olsun?", "2", "2"},
      {"En büyük rakam kaç olsun?", "5", "5"}},
     ""},
    {"Çarpma",
     "Çok basamaklı sayılarla eldeli",
     {{"1. sayı en fazla kaç basamaklı olsun?", "3", "4"},
      {"2. sayı en fazla kaç basamaklı olsun?", "2", "2"}},
     ""},
    {"Bölme",
     "Temel bölme (2-3. sınıf)",
     {{"Bölen sayı en fazla kaç olsun?", "4", "4"},
      {"Bölmenin sonucu (bölüm) en fazla kaç olsun?", "4", "4"}},
     remainder},
    {"Bölme",
     "İleri seviye bölme (3-4-5. sınıf)",
     {{"Bölünen en fazla kaç basamaklı olsun?", "2", "4"},
      {"Bölen en fazla kaç basamaklı olsun?", "1", "1"}},
     remainder},
};

TEST(ColumnSheetDraws, EachKindAsksItsQuestionsInOrderWithThePublisherAsCaption) {
    for (const QuestionCase& c : questionCases) {
        for (ColumnPage page : {Full, Half}) {
            SCOPED_TRACE(std::string(pageName(page)) + " " + c.operation + " / " + c.kind);
            Random random;
            random.seed(3);
            // With no answers scripted, each question is cancelled and the preparation still runs
            // to its end, so the complete list of questions is recorded.
            ScriptedDialogs dialogs;
            ColumnSheet sheet(page);
            sheet.prepare({c.operation, c.kind}, dialogs, random);
            // The basic division, for example, has two numeric questions and one about the
            // remainder, which makes three.
            const std::size_t expected = c.numbers.size() + (c.yesNo.empty() ? 0 : 1);
            // Fatal, because the loop below indexes the recorded questions and a shorter list
            // would be read past its end.
            ASSERT_EQ(dialogs.questions.size(), expected);
            for (std::size_t i = 0; i < c.numbers.size(); ++i) {
                const auto& q = dialogs.questions[i];
                EXPECT_FALSE(q.yesNo);
                EXPECT_EQ(q.caption, build::PublisherLabel);
                EXPECT_EQ(q.prompt, c.numbers[i].prompt);
                EXPECT_EQ(q.defaultText,
                          page == Full ? c.numbers[i].defaultFull : c.numbers[i].defaultHalf);
            }
            // Given the exact count above, back() is the entry after the numeric ones, so this
            // also fixes the order.
            if (!c.yesNo.empty()) {
                EXPECT_TRUE(dialogs.questions.back().yesNo);
                EXPECT_EQ(dialogs.questions.back().caption, build::PublisherLabel);
                EXPECT_EQ(dialogs.questions.back().prompt, c.yesNo);
            }
        }
    }
}

} // namespace
