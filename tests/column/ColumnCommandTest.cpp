// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet tam-sayfa and yarim-sayfa: selections, JSON, PDF pages, failures.
#include "ColumnModel.h"
#include "column/ColumnTemplates.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Builds the expected "problems" array for a drawn sheet. It has 50 objects whatever the number of
// entries: a sheet with 12 entries fills indexes 0 to 11, and the other 38 objects carry two empty
// strings.
std::string problemsJson(const model::Sheet& sheet) {
    std::string out = "[";
    for (std::size_t k = 0; k < 50; ++k) {
        std::string first, second;
        if (k < sheet.entries.size()) {
            first = std::to_string(sheet.entries[k].first);
            second = std::to_string(sheet.entries[k].second);
        }
        // The std::string in the middle is needed, since two character pointers cannot be added.
        // Only the first object goes without a leading comma.
        out += (k ? "," : "") + std::string("{\"FirstNumber\":\"") + first +
               "\",\"SecondNumber\":\"" + second + "\"}";
    }
    return out + "]";
}

// The expected sheet is drawn here by model::draw() from a Random with the command's seed, so the
// command must use the random numbers in the same order as the model. The whole line is compared,
// including the order of its fields and the final newline; --kodsuz keeps the sheet code out of
// it.
TEST(ColumnCommand, JsonIsTheSheetTheWindowWouldPrepare) {
    const SheetRun r = runKalemtasSheet(
        {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--cevap", "3",
         "--seed", "7", "--ogretmen", "Ayşe Öz", "--tarih", "05/03/2008", "--kodsuz"});
    ASSERT_EQ(r.status, 0) << r.err;
    Random random;
    random.seed(7);
    // The arguments repeat the command line: true stands for tam-sayfa where yarim-sayfa has
    // false, and {3} is the number given with --cevap.
    const model::Sheet expected =
        model::draw("Toplama", "Eldesiz Toplama", true, {3}, false, random);
    EXPECT_EQ(r.out, "{\"window\":\"tam-sayfa\",\"teacherCell\":\"Hazırlayan: Ayşe Öz\","
                     "\"dateCell\":\"05/03/2008\",\"problems\":" +
                         problemsJson(expected) + ",\"sign\":\"+\",\"ruleWidth\":52}\n");
}

// The three answers arrive in the order given: 5 and 6 become the numbers, "evet" the true passed
// to model::draw(). Without a teacher and with an empty date both cells are empty strings, while
// sign and rule are null.
TEST(ColumnCommand, DivisionHasNoRuleAndFillsOnlyItsEntries) {
    const SheetRun r = runKalemtasSheet(
        {"yarim-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)", "--cevap", "5",
         "--cevap", "6", "--cevap", "evet", "--seed", "3", "--tarih", "", "--kodsuz"});
    ASSERT_EQ(r.status, 0) << r.err;
    Random random;
    random.seed(3);
    const model::Sheet expected =
        model::draw("Bölme", "Temel bölme (2-3. sınıf)", false, {5, 6}, true, random);
    EXPECT_EQ(r.out, "{\"window\":\"yarim-sayfa\",\"teacherCell\":\"\",\"dateCell\":\"\","
                     "\"problems\":" +
                         problemsJson(expected) + ",\"sign\":null,\"ruleWidth\":null}\n");
}

TEST(ColumnCommand, SheetsContinueOneSequenceWithTheSameAnswers) {
    const SheetRun r = runKalemtasSheet({"tam-sayfa", "--islem", "Çarpma", "--ozellik",
                                         "Tek basamaklı sayı ile eldeli", "--cevap", "3", "--seed",
                                         "21", "--sheets", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Seeded once, before the loop: each expected sheet continues where the previous one stopped.
    // Seeding again for every sheet would expect the first sheet three times.
    Random random;
    random.seed(21);
    std::istringstream lines(r.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // Only 3 is given on the command line; the expected second number, 4, is what the command
        // has to use when that answer is left out.
        const model::Sheet expected =
            model::draw("Çarpma", "Tek basamaklı sayı ile eldeli", true, {3, 4}, false, random);
        // Searched for rather than compared whole, because this run has no --kodsuz and the line
        // may hold more than the problems.
        EXPECT_NE(line.find("\"problems\":" + problemsJson(expected)), std::string::npos)
            << "sheet " << count + 1;
        ++count;
    }
    // Without this count an empty output would pass, as the loop would never run.
    EXPECT_EQ(count, 3);
}

// The texts of all number cells of a page, in template order.
std::vector<std::string> numberTexts(const report::Report& page) {
    std::vector<std::string> texts;
    for (const report::Cell& cell : page.cells) {
        if (cell.kind == report::CellKind::RichText) {
            texts.push_back(cell.text());
        }
    }
    return texts;
}

// Checks that each window picks the right report and paper, that its first problem is filled in,
// and that two sheets of one run differ in their numbers.
TEST(ColumnCommand, PdfPagesAreWhatPrintWouldPrint) {
    struct Case {
        const char* window;
        const char* operation;
        const char* kind;
        const char* report;
        double paperWidth;
    };
    for (const Case c :
         {Case{"tam-sayfa", "Bölme", "Temel bölme (2-3. sınıf)", "QuickRep2", 210},
          Case{"yarim-sayfa", "Çıkarma", "Onluk bozarak çıkarma", "QuickRep1", 148}}) {
        const SheetRun r =
            runKalemtasSheet({c.window, "--islem", c.operation, "--ozellik", c.kind, "--seed", "9",
                              "--sheets", "2", "--format", "pdf", "--output", "x.pdf"});
        ASSERT_EQ(r.status, 0) << r.err;
        // Exactly two pages are needed before both are indexed at the end of the loop.
        ASSERT_EQ(r.pdfPages.size(), 2u);
        for (const report::Report& page : r.pdfPages) {
            EXPECT_EQ(page.name, c.report);
            EXPECT_EQ(page.page.paperWidth, c.paperWidth);
            // The first number sits in a different cell on each report: a page named QuickRep2 is
            // read at dividend(1), the other at upper(1).
            const std::string first = page.name == "QuickRep2"
                                          ? page.cell(column_cells::dividend(1)).text()
                                          : page.cell(column_cells::upper(1)).text();
            EXPECT_FALSE(first.empty());
        }
        // Every pupil gets a sheet of its own.
        EXPECT_NE(numberTexts(r.pdfPages[0]), numberTexts(r.pdfPages[1]));
    }
}

// Arguments that must be refused, with a piece of the message that shows it lists the accepted
// values.
struct UsageCase {
    std::vector<std::string> args;
    std::string named; // a text the message must carry
};

// The cases fail at successive choices: no operation, one in the wrong letter case, no kind, a
// kind that belongs to another operation, a format not offered, and an answer that is neither
// "evet" nor "hayır".
const UsageCase usageCases[] = {
    {{"tam-sayfa"}, "\"Toplama\", \"Çıkarma\", \"Çarpma\", \"Bölme\""},
    {{"tam-sayfa", "--islem", "toplama"}, "\"Toplama\""},
    {{"yarim-sayfa", "--islem", "Çarpma"}, "\"Çok basamaklı sayılarla eldeli\""},
    {{"tam-sayfa", "--islem", "Bölme", "--ozellik", "Eldesiz Toplama"},
     "\"İleri seviye bölme (3-4-5. sınıf)\""},
    {{"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--format", "text"},
     "\"json\", \"pdf\""},
    {{"tam-sayfa", "--islem", "Toplama", "--ozellik", "Tek Basamaklı Sayılarla", "--cevap", "4",
      "--cevap", "belki"},
     "evet, hayır"},
};

TEST(ColumnCommand, SelectionsTheWindowDoesNotOfferAreUsageErrors) {
    for (const UsageCase& c : usageCases) {
        const SheetRun r = runKalemtasSheet(c.args);
        SCOPED_TRACE(r.err);
        // Status 2 marks a selection that is not offered; a preparation that fails on its answers
        // gives 1, as the next test shows.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.named), std::string::npos);
        // Exactly one newline means that the message stays on a single line, however many values
        // it lists.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
}

// Here the selections are valid and the answers are what fails: "abc" is no number, and a greatest
// number of 2 is below the 3 needed when zero is declined with "hayır". Nothing may reach standard
// output, and the message is compared whole.
TEST(ColumnCommand, FailedPreparationPrintsTheWindowsMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : {Case{{"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama",
                                "--cevap", "abc"},
                               "kalemtas-sheet: 'abc' is not a valid integer value\n"},
                          Case{{"yarim-sayfa", "--islem", "Çıkarma", "--ozellik",
                                "Tek Basamaklı Sayılarla", "--cevap", "2", "--cevap", "hayır"},
                               "kalemtas-sheet: Sıfır istenmediğinde en büyük sayı en az 3 "
                               "olmalıdır.\n"}}) {
        const SheetRun r = runKalemtasSheet(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
}

} // namespace
