// SPDX-License-Identifier: GPL-3.0-or-later
#include "FractionExerciseModel.h"
#include "common/Json.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

namespace {

// Runs the fraction exercise command from its options to its results and checks the JSON lines,
// the report page handed over for a PDF, and the refusals. Each run goes through one helper, which
// puts the command's name before the test's options and the switch for sheets without their code
// after them. The expected JSON is not stored as text but built from the problems the model draws
// with the same seed, so the generator and the model must draw alike.
SheetRun runSheet(std::vector<std::string> options) {
    options.insert(options.begin(), "kesir-alistirmalari");
    options.push_back("--kodsuz"); // the sheets as they are without their code
    return runKalemtasSheet(std::move(options));
}

// The JSON line the command must write for the model's sheet.
std::string expectedJson(const ExerciseProblems& problems, const std::string& title, int columns) {
    std::vector<std::string> entries;
    // The problems are counted from 1, so entry 0 of the array is never written out.
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        const ExerciseProblem& p = problems[k];
        entries.push_back(JsonObject()
                              .add("Numerator", p.Numerator)
                              .add("Denominator", p.Denominator)
                              .add("WholePart", p.WholePart)
                              .add("SideText", p.SideText)
                              .str());
    }
    // The teacher and date here must stay the same as the --ogretmen and --tarih values the JSON
    // test passes. The closing newline makes each sheet a line of its own, so the output of two
    // sheets is two of these texts joined.
    return JsonObject()
               .add("window", "kesir-alistirmalari")
               .add("teacherCell", "Hazırlayan: Ali Veli")
               .add("dateCell", "05/03/2008")
               .add("title", title)
               .addRaw("problems", jsonArray(entries))
               .add("columns", columns)
               .str() +
           "\n";
}

} // namespace

TEST(FractionExerciseCommand, JsonSheetsContinueOneSequence) {
    const struct {
        const char* kind;
        const char* fractionKind; // nullptr: not given
        FractionKind model;
        const char* columns;
        const char* title;
        // The column count the JSON must carry; the last case gives no --sutun and still expects
        // 2.
        int shown;
    } cases[] = {
        {"Karışık Alıştırmalar", "Karışık", FractionKind::Any, "İki Sütun",
         "Aşağıdaki alıştırmaları yapınız.", 2},
        {"Kesir Okuma", "Tam Sayılı Kesir", FractionKind::Mixed, "Tek Sütun",
         "Aşağıdaki kesirlerin okunuşunu yazınız.", 1},
        {"Bileşik Kesre Çevirme", nullptr, FractionKind::Proper, nullptr,
         "Aşağıdaki tam kesirleri bileşik kesre çeviriniz.", 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> options = {"--islem",    c.kind,     "--seed",  "77",
                                            "--ogretmen", "Ali Veli", "--tarih", "05/03/2008",
                                            "--sheets",   "2"};
        // An option that is not given is left out altogether. The conversion kind needs this,
        // since it refuses any --tam-basit.
        if (c.fractionKind) {
            options.insert(options.end(), {"--tam-basit", c.fractionKind});
        }
        if (c.columns) {
            options.insert(options.end(), {"--sutun", c.columns});
        }
        const SheetRun got = runSheet(options);
        ASSERT_EQ(got.status, 0) << got.err;
        // One generator serves both sheets and is seeded only once: the second sheet starts where
        // the first stopped. Seeding again before the second would expect the same sheet twice.
        Random replay;
        replay.seed(77);
        const ExerciseProblems first = model::sheet(replay, c.kind, c.model);
        const ExerciseProblems second = model::sheet(replay, c.kind, c.model);
        EXPECT_EQ(got.out,
                  expectedJson(first, c.title, c.shown) + expectedJson(second, c.title, c.shown))
            << c.kind;
    }
}

TEST(FractionExerciseCommand, PdfHandsOverThePageAsPrinted) {
    // No seed is given, so the checks below keep to the title and to which cells are on, not to
    // the numbers drawn.
    const SheetRun got = runSheet({"--islem", "Genişletme", "--tam-basit", "Basit Kesir", "--sutun",
                                   "Tek Sütun", "--format", "pdf", "--output", "x.pdf"});
    ASSERT_EQ(got.status, 0) << got.err;
    ASSERT_EQ(got.pdfPages.size(), 1u);
    const report::Report& page = got.pdfPages[0];
    EXPECT_EQ(page.cell("QRRichText5").text(), "Aşağıdaki kesirleri genişletiniz.");
    EXPECT_FALSE(page.cell("QRShape1").enabled);
    EXPECT_FALSE(page.cell("QRRichText8").enabled);
    EXPECT_TRUE(page.cell("QRRichText1").enabled);
    EXPECT_EQ(got.out, "");
}

// Each refusal must end with status 2, name the trouble or the texts on offer in the error output,
// and write nothing to standard output. The texts are compared whole and by case: "Kesir okuma"
// and "Basit" are both turned down.
TEST(FractionExerciseCommand, SelectionsTheWindowDoesNotOfferAreRefused) {
    const struct {
        std::vector<std::string> options;
        const char* messagePart;
    } cases[] = {
        {{}, "--islem gereklidir"},
        {{"--islem", "Kesir okuma", "--tam-basit", "Karışık"}, "\"Kesir Okuma\""},
        {{"--islem", "Kesir Okuma"}, "--tam-basit: \"Kesir Okuma\" için gereklidir"},
        {{"--islem", "Kesir Okuma", "--tam-basit", "Basit"}, "\"Tam Sayılı Kesir\""},
        {{"--islem", "Tam Kesre Çevirme", "--tam-basit", "Basit Kesir"}, "kesir türü seçilmez"},
        {{"--islem", "Genişletme", "--tam-basit", "Karışık", "--sutun", "Üç Sütun"},
         "\"Tek Sütun\", \"İki Sütun\""},
        {{"--islem", "Genişletme", "--tam-basit", "Karışık", "--format", "text"}, "--format"},
    };
    for (const auto& c : cases) {
        const SheetRun got = runSheet(c.options);
        EXPECT_EQ(got.status, 2) << c.messagePart;
        EXPECT_NE(got.err.find(c.messagePart), std::string::npos) << got.err;
        EXPECT_EQ(got.out, "");
    }
}
