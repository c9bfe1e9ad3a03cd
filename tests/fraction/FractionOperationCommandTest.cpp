// SPDX-License-Identifier: GPL-3.0-or-later
#include "FractionOperationModel.h"
#include "common/Json.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

namespace {

// Puts the subcommand in front and the switch behind, so callers pass only the options they are
// about. The vector is taken by value, which leaves the caller's list unchanged.
SheetRun runSheet(std::vector<std::string> options) {
    options.insert(options.begin(), "kesirler");
    options.push_back("--kodsuz"); // the sheets as they are without their code
    return runKalemtasSheet(std::move(options));
}

std::vector<std::string> selectionOptions(const model::Case& c) {
    std::vector<std::string> options = {"--islem", c.operation, "--tam-basit", c.kind};
    // Multiplication and division have an empty denominator rule. The option must then be left out
    // altogether, because the command refuses --payda for them even with an empty value.
    if (*c.denominators != '\0') {
        options.insert(options.end(), {"--payda", c.denominators});
    }
    return options;
}

// The JSON line the command must write for the model's table.
std::string expectedJson(const FractionProblemTable& table, const std::string& teacherCell,
                         const std::string& dateCell) {
    std::vector<std::string> entries;
    // The problems are counted from 1, so entry 0 of the table is never written.
    for (std::size_t k = 1; k <= fractionProblemCount; ++k) {
        const FractionProblem& p = table[k];
        // The output is compared as text, so the order of the fields matters as much as their
        // values.
        entries.push_back(JsonObject()
                              .add("Numerator1", p.Numerator1)
                              .add("Denominator1", p.Denominator1)
                              .add("Whole1", p.Whole1)
                              .add("OperatorText", p.OperatorText)
                              .add("Numerator2", p.Numerator2)
                              .add("Denominator2", p.Denominator2)
                              .str());
    }
    // The problems are already JSON and go in through addRaw; added as a text they would become
    // one quoted string. The closing newline makes each sheet a line of its own.
    return JsonObject()
               .add("window", "kesirler")
               .add("teacherCell", teacherCell)
               .add("dateCell", dateCell)
               .addRaw("problems", jsonArray(entries))
               .str() +
           "\n";
}

} // namespace

// Every generator through the command line, two sheets from one sequence per seed.
TEST(FractionOperationCommand, JsonSheetsMatchTheModel) {
    for (std::size_t index = 0; index < model::cases.size(); ++index) {
        // The seeds include both ends of the 32-bit range, 0 and 4294967295, which would show an
        // option parsed into too narrow or a signed type.
        for (std::uint32_t seed : {0u, 1u, 42u, 20081228u, 4294967295u}) {
            std::vector<std::string> options = selectionOptions(model::cases[index]);
            options.insert(options.end(), {"--seed", std::to_string(seed), "--sheets", "2",
                                           "--ogretmen", "Ali Veli", "--tarih", "05/03/2008"});
            const SheetRun outcome = runSheet(options);
            ASSERT_EQ(outcome.status, 0) << outcome.err;
            Random random;
            // Seeded once for both sheets: the second one continues the sequence where the first
            // stopped, as the command must do with --sheets 2.
            random.seed(seed);
            std::string expected;
            for (int n = 0; n < 2; ++n) {
                expected += expectedJson(model::sheet(static_cast<int>(index), random),
                                         "Hazırlayan: Ali Veli", "05/03/2008");
            }
            EXPECT_EQ(outcome.out, expected) << model::cases[index].operation << " " << seed;
        }
    }
}

TEST(FractionOperationCommand, EmptyTeacherAndDateLeaveTheirCellsEmpty) {
    // No teacher is given and the date is empty. The teacher's cell must then lose its
    // "Hazırlayan: " prefix too, and not show it with no name behind it.
    const SheetRun outcome =
        runSheet({"--islem", "Bölme", "--tam-basit", "Basit Kesir", "--seed", "9", "--tarih", ""});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("\"teacherCell\":\"\",\"dateCell\":\"\","), std::string::npos);
}

TEST(FractionOperationCommand, RefusesWhatTheWindowDoesNotOffer) {
    struct Case {
        std::vector<std::string> options;
        const char* named; // a part of the message: the option or a valid value
    };
    // The rows leave out a needed option, give one that does not apply, or change a valid text
    // slightly. Texts must match exactly: a small first letter or a blank at the end is refused,
    // and the message names a valid value.
    const Case cases[] = {
        {{"--tam-basit", "Basit Kesir"}, "\"Çıkarma\""},
        {{"--islem", "Toplama"}, "\"Tam Sayılı Kesir\""},
        {{"--islem", "Toplama", "--tam-basit", "Basit Kesir"}, "\"Paydaları Eşit\""},
        {{"--islem", "Çıkarma", "--tam-basit", "Tam Sayılı Kesir"}, "--payda"},
        {{"--islem", "Bölme", "--tam-basit", "Basit Kesir", "--payda", "Paydaları Eşit"},
         "--payda"},
        {{"--islem", "Çarpma", "--tam-basit", "Basit Kesir", "--payda", ""}, "--payda"},
        {{"--islem", "toplama", "--tam-basit", "Basit Kesir", "--payda", "Paydaları Eşit"},
         "\"Toplama\""},
        {{"--islem", "Toplama", "--tam-basit", "Bileşik Kesir", "--payda", "Paydaları Eşit"},
         "\"Basit Kesir\""},
        {{"--islem", "Toplama", "--tam-basit", "Basit Kesir", "--payda", "Paydaları Eşit "},
         "\"Paydaları Farklı\""},
        {{"--islem", "Toplama", "--tam-basit", "Basit Kesir", "--payda", "Paydaları Eşit",
          "--format", "text"},
         "pdf"},
        {{"--islem", "Çarpma", "--tam-basit", "Basit Kesir", "--format", "pdf"}, "--output"},
    };
    for (const Case& c : cases) {
        const SheetRun outcome = runSheet(c.options);
        EXPECT_EQ(outcome.status, 2) << c.named;
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
        // The first newline must be the last character, so the message is exactly one line. An
        // empty message would also satisfy this, with npos on both sides, but it has already
        // failed the search above.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
}

// The PDF path hands over the prepared page, one per sheet, with the drawn problems in it.
TEST(FractionOperationCommand, PdfGivesThePreparedPages) {
    const SheetRun outcome =
        runSheet({"--islem", "Çıkarma", "--tam-basit", "Tam Sayılı Kesir", "--payda",
                  "Paydaları Birbirinin Katı", "--seed", "11", "--sheets", "3", "--ogretmen",
                  "Ayşe", "--format", "pdf", "--output", "kesir.pdf"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(outcome.pdfPath, "kesir.pdf");
    // Fixes the number of pages first, as the loop below would check nothing if there were none.
    ASSERT_EQ(outcome.pdfPages.size(), 3u);
    Random random;
    random.seed(11);
    for (const report::Report& page : outcome.pdfPages) {
        // This 11 is the row of the model's table for subtraction of mixed numbers with multiple
        // denominators; that the seed is 11 as well has no bearing on it. Each page takes the next
        // table from the same source, so the order of the pages is checked too.
        const FractionProblemTable table = model::sheet(11, random);
        EXPECT_EQ(page.name, "QuickRep1");
        EXPECT_EQ(page.cell("QRLabel53").text(), "Hazırlayan: Ayşe");
        EXPECT_EQ(page.cell("QRRichText1").text(), table[1].Numerator1);
        EXPECT_EQ(page.cell("QRRichText3").text(), table[1].Whole1);
        // Each problem takes seven cells, so problem 26 starts at 25 × 7 + 1 = 176. Its operator
        // is the fourth cell, 179, and its second denominator the sixth, 181.
        EXPECT_EQ(page.cell("QRRichText179").text(), table[26].OperatorText);
        EXPECT_EQ(page.cell("QRRichText181").text(), table[26].Denominator2);
    }
}
