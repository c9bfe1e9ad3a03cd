// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberModel.h"
#include "common/Json.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

namespace {

// Runs the command through runKalemtasSheet and checks its exit status, output text, error text
// and PDF pages. Where items are drawn for the JSON tests, a local Random gets the seed passed to
// the command, modelSheet draws the expected sheet from it and modelJson turns that into text to
// compare whole. runSheet puts the command name in front and --kodsuz behind, so a test lists only
// the options it is about. Failures leave standard output empty, with status 2 for a wrong
// selection and 1 for a refused preparation.
SheetRun runSheet(std::vector<std::string> options) {
    options.insert(options.begin(), "sayi-alistirmalari");
    options.push_back("--kodsuz"); // the sheets as they are without their code
    return runKalemtasSheet(std::move(options));
}

// The result is compared as one string, so the order of the keys matters as much as their values.
// The date is fixed, so a run compared with this text has to pass the same day with --tarih. The
// item arrays are JSON already and go in raw. No newline is added here: callers append it.
std::string modelJson(const ModelSheet& sheet, const std::string& teacherCell) {
    return JsonObject()
        .add("window", "sayi-alistirmalari")
        .add("teacherCell", teacherCell)
        .add("dateCell", "05/03/2008")
        .add("title", sheet.title)
        .addRaw("leftItems", jsonStringArray(sheet.left))
        .addRaw("rightItems", jsonStringArray(sheet.right))
        .add("leftColumnWidth", sheet.leftWidth)
        .str();
}

const char* const kinds[] = {"Sayı Okuma", "Sayı Yazma",          "Karşılaştırma",
                             "Sıralama",   "Tek ve Çift Sayılar", "Sayı Yuvarlama"};

} // namespace

// Two sheets in a row per run, so the second continues the first one's sequence.
TEST(NumberCommand, JsonSheetsMatchTheModelForEveryKindAndDigitCount) {
    for (const std::string kind : kinds) {
        // Rounding is refused below three digits, so it starts at 3. That makes 5 × 9 + 7 = 52
        // pairs of kind and digit count, and with two column choices and six seeds 624 runs.
        for (int digits = kind == "Sayı Yuvarlama" ? 3 : 1; digits <= 9; ++digits) {
            for (const std::string columns : {"Tek Sütun", "İki Sütun"}) {
                // The last seed is the largest 32-bit unsigned value, which a signed 32-bit
                // reading of --seed could not hold.
                for (std::uint32_t seed : {1u, 2u, 77u, 4096u, 123457u, 4294967295u}) {
                    SCOPED_TRACE(kind + " " + std::to_string(digits) + " " + columns + " seed " +
                                 std::to_string(seed));
                    const SheetRun run =
                        runSheet({"--islem", kind, "--basamak", std::to_string(digits), "--sutun",
                                  columns, "--seed", std::to_string(seed), "--sheets", "2",
                                  "--ogretmen", "Ayşe", "--tarih", "05/03/2008"});
                    ASSERT_EQ(run.status, 0) << run.err;
                    // Lives outside the sheet loop: seeding again for each sheet would make the
                    // expected text the same sheet twice.
                    Random random;
                    random.seed(seed);
                    std::string expected;
                    for (int sheet = 0; sheet < 2; ++sheet) {
                        expected +=
                            modelJson(modelSheet(kind, digits, columns == "Tek Sütun", random),
                                      "Hazırlayan: Ayşe") +
                            "\n";
                    }
                    ASSERT_EQ(run.out, expected);
                }
            }
        }
    }
}

TEST(NumberCommand, DefaultsAreThreeDigitsTwoColumnsNoTeacher) {
    // The seed and date stay explicit because the expected text depends on them. What is left out
    // is --basamak, --sutun and --ogretmen; without a teacher the cell is empty and does not keep
    // the "Hazırlayan:" prefix.
    const SheetRun run =
        runSheet({"--islem", "Sayı Okuma", "--seed", "5", "--tarih", "05/03/2008"});
    ASSERT_EQ(run.status, 0) << run.err;
    Random random;
    random.seed(5);
    EXPECT_EQ(run.out, modelJson(modelSheet("Sayı Okuma", 3, false, random), "") + "\n");
}

// The window prepares once the column list is chosen, before any kind: the sheet holds the
// numbering only, under an empty title, and draws nothing.
TEST(NumberCommand, TheColumnListAloneGivesTheNumberingOnly) {
    for (const char* columns : {"Tek Sütun", "İki Sütun"}) {
        // No seed is needed, since nothing random reaches this sheet.
        const SheetRun run = runSheet({"--sutun", columns, "--tarih", "05/03/2008"});
        ASSERT_EQ(run.status, 0) << run.err;
        ModelSheet numbering;
        numbering.leftWidth = 330;
        for (int k = 1; k <= 24; ++k) {
            // Numbers below ten get two leading spaces: 9 gives "  9-) " and 10 gives "10-) ".
            numbering.left.push_back((k < 10 ? "  " : "") + std::to_string(k) + "-) ");
            // With one column the right side still has 24 entries, all empty; with two it runs
            // from 25 to 48. The std::string is needed because comparing two char pointers would
            // compare addresses.
            numbering.right.push_back(
                columns == std::string("Tek Sütun") ? "" : std::to_string(k + 24) + "-) ");
        }
        EXPECT_EQ(run.out, modelJson(numbering, "") + "\n") << columns;
    }
}

TEST(NumberCommand, SelectionsTheWindowDoesNotOfferAreUsageErrors) {
    struct Case {
        std::vector<std::string> options;
        // Searched for with its quotation marks where it has them, so "1" in quotes cannot be met
        // by the 1 inside "10".
        const char* named; // a valid value the message must name
    };
    const Case cases[] = {
        {{"--basamak", "3"}, "\"Sayı Yuvarlama\""},
        {{"--basamak", "3"}, "--islem ya da --sutun gereklidir"},
        {{"--sutun", "Üç Sütun"}, "\"İki Sütun\""},
        {{"--islem", "Sayı okuma"}, "\"Sayı Okuma\""},
        {{"--islem", "Sıralama", "--basamak", "10"}, "\"9\""},
        {{"--islem", "Sıralama", "--basamak", "0"}, "\"1\""},
        {{"--islem", "Sıralama", "--sutun", "Üç Sütun"}, "\"Tek Sütun\""},
        {{"--islem", "Sıralama", "--kopya", "21"}, "\"20\""},
        {{"--islem", "Sıralama", "--kopya", "0"}, "\"1\""},
        {{"--islem", "Sıralama", "--format", "text"}, "pdf"},
    };
    for (const auto& c : cases) {
        // The first two cases run the same options and look for two different parts of one
        // message.
        const SheetRun run = runSheet(c.options);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.named), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
}

TEST(NumberCommand, RoundingWithOneOrTwoDigitsFailsWithItsMessage) {
    for (const char* digits : {"1", "2"}) {
        // Both digit counts are valid choices for --basamak, so this is a refusal while preparing,
        // with status 1, and not a usage error with status 2.
        const SheetRun run = runSheet({"--islem", "Sayı Yuvarlama", "--basamak", digits});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "kalemtas-sheet: Sayı yuvarlama alıştırmaları en az 3 basamaklı "
                           "sayılarla hazırlanır.\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(NumberCommand, PdfHasOnePagePerCopyOfEachSheet) {
    const SheetRun run =
        runSheet({"--islem", "Sayı Yazma", "--basamak", "9", "--kopya", "3", "--sheets", "2",
                  "--seed", "8", "--format", "pdf", "--output", "sheet.pdf"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Two sheets of three copies give 6 pages, grouped by sheet: pages 0 to 2 are the first sheet
    // and 3 to 5 the second. Hence page 0 equals page 2 and differs from page 3; the fixed seed
    // keeps that difference the same in every run.
    ASSERT_EQ(run.pdfPages.size(), 6u);
    EXPECT_EQ(run.pdfPages[0].cell("QRRichText3").lines, run.pdfPages[2].cell("QRRichText3").lines);
    EXPECT_NE(run.pdfPages[0].cell("QRRichText3").lines, run.pdfPages[3].cell("QRRichText3").lines);
    EXPECT_EQ(run.pdfPages[0].name, "QuickRepSayilar");
}
