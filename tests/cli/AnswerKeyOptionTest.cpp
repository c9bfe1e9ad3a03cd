// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet --anahtar: each JSON object gets its sheet's key, a PDF gets the key pages
// after all the sheets, and yan-yana refuses it.
#include "column/ColumnSheet.h"
#include "common/Json.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionExerciseKey.h"
#include "fraction/FractionExerciseSheet.h"
#include "fraction/FractionOperationKey.h"
#include "fraction/FractionOperationSheet.h"
#include "numbers/NumberKey.h"
#include "numbers/NumberPageLayout.h"
#include "numbers/NumberSheet.h"
#include "sheet/SheetCode.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits at newlines, keeping empty lines in between. A newline at the very end adds no entry:
// "a\nb\n" gives two, so the size is the number of JSON objects printed.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// The sheet's JSON line as it is without the key, its code last, then the key code of the same
// sheet and the key's members added at its end.
std::string withKey(const std::string& bareLine, const std::string& keyMembers) {
    const std::string codeName = "\"code\":\"";
    // The search runs from the end because the code is the last member; a forward search could
    // stop at an earlier member of the same name.
    const std::size_t at = bareLine.rfind(codeName);
    // Exactly 29 characters after the opening quote are taken as the code's text, so this length
    // has to follow the length of a printed sheet code.
    SheetCodeContent content = decodeSheetCode(bareLine.substr(at + codeName.size(), 29));
    // The key code is the sheet's own code with the pupil tag removed and everything else kept, so
    // it is derived from the bare line and needs no second source.
    content.pupilTag.reset();
    // Cuts the closing brace so that members can follow, and the brace is put back at the end:
    // {"a":1} becomes {"a":1,"keyCode":"…",…}. The line must therefore end in the brace, with no
    // blank after it.
    std::string line = bareLine.substr(0, bareLine.size() - 1);
    line += ",\"keyCode\":\"" + encodeSheetCode(content) + "\",";
    line += keyMembers;
    line += "}";
    return line;
}

// Runs the options without and with --anahtar; the keyed lines are the bare ones with the
// members that `keyOf(n)` gives for sheet n added.
template <typename KeyOf>
void expectKeyedLines(std::vector<std::string> options, const KeyOf& keyOf) {
    const SheetRun bare = runKalemtasSheet(options);
    // A failed ASSERT here leaves only this helper. The calling test goes on with its next case,
    // so one bad run does not hide the others.
    ASSERT_EQ(bare.status, 0) << bare.err;
    // The options came in by value, so the caller's list stays without the flag. Both runs share
    // all other options, the seed included, which is what makes their lines comparable.
    options.push_back("--anahtar");
    const SheetRun keyed = runKalemtasSheet(options);
    ASSERT_EQ(keyed.status, 0) << keyed.err;
    const std::vector<std::string> bareLines = lines(bare.out);
    const std::vector<std::string> keyedLines = lines(keyed.out);
    // The sizes must agree before the loop, since it reads both vectors by the same index and asks
    // keyOf for a key for each bare line.
    ASSERT_EQ(keyedLines.size(), bareLines.size());
    for (std::size_t n = 0; n < bareLines.size(); ++n) {
        EXPECT_EQ(keyedLines[n], withKey(bareLines[n], keyOf(n))) << "sheet " << n + 1;
    }
}

// Prepares `count` sheets in a row from the seed, as the command does (with the teacher and
// date of the PDF test), handing each to `use`.
template <typename Sheet, typename Selection, typename Use>
void prepareInRow(Sheet& sheet, const Selection& selection, std::uint32_t seed,
                  const std::vector<std::string>& answers, int count, const Use& use) {
    // One generator is seeded once and carried through all the sheets, so sheet 2 starts from the
    // state that sheet 1 left behind. Seeding inside the loop would start each sheet from the same
    // state and no longer match a run with --sheets.
    Random random;
    random.seed(seed);
    for (int n = 0; n < count; ++n) {
        // Each sheet gets fresh dialogs, so the answers are replayed from the first one for every
        // sheet instead of running out after the first.
        ScriptedDialogs dialogs(answers);
        sheet.prepare(selection, dialogs, random);
        sheet.applyHeader("Ayşe", "05/03/2008");
        // The same sheet object is prepared again in the next round, so `use` has to copy out what
        // it wants to keep.
        use(sheet);
    }
}

// The result of a column problem, worked out here from its two numbers.
std::string columnEntry(const std::string& operation, const ColumnProblem& problem) {
    // An empty first number marks a place without a problem. std::stoll would throw on the empty
    // text, so 0 and 1 are used instead, and the entry's values come out as empty strings with
    // their member names still present.
    const bool empty = problem.FirstNumber.empty();
    const long long a = empty ? 0 : std::stoll(problem.FirstNumber);
    const long long b = empty ? 1 : std::stoll(problem.SecondNumber);
    // Integer division gives both parts: 17 and 5 become Quotient "3" and Remainder "2". The
    // second number must not be zero.
    if (operation == "Bölme") {
        return JsonObject()
            .add("Quotient", empty ? "" : std::to_string(a / b))
            .add("Remainder", empty ? "" : std::to_string(a % b))
            .str();
    }
    // Any operation other than the two named here is multiplied. From 12 and 5, "Toplama" gives
    // 17, "Çıkarma" gives 7 and "Çarpma" gives 60.
    const long long result = operation == "Toplama"   ? a + b
                             : operation == "Çıkarma" ? a - b
                                                      : a * b;
    return JsonObject().add("Result", empty ? "" : std::to_string(result)).str();
}

} // namespace

// Each case is prepared twice, once directly through ColumnSheet and once by the command. The
// expected key is computed from the direct sheet's numbers by columnEntry, not by the program's
// own key code.
TEST(AnswerKeyOption, ColumnKeyIsEachProblemsResultOrQuotientAndRemainder) {
    const struct {
        const char* window;
        ColumnPage page;
        const char* operation;
        const char* kind;
        std::vector<std::string> answers;
    } cases[] = {
        {"tam-sayfa", ColumnPage::Full, "Toplama", "Eldeli sayılarla karışık", {"4"}},
        {"tam-sayfa", ColumnPage::Full, "Çıkarma", "Onluk bozarak çıkarma", {"3"}},
        {"yarim-sayfa", ColumnPage::Half, "Çarpma", "Çok basamaklı sayılarla eldeli", {"3", "2"}},
        {"tam-sayfa",
         ColumnPage::Full,
         "Bölme",
         "İleri seviye bölme (3-4-5. sınıf)",
         {"3", "2", "evet"}},
        {"yarim-sayfa", ColumnPage::Half, "Bölme", "Temel bölme (2-3. sınıf)", {"5", "6", "hayır"}},
    };
    for (const auto& c : cases) {
        // The last seed is the largest 32-bit unsigned value, so the command has to read the whole
        // range without wrapping or refusing it.
        for (std::uint32_t seed : {1u, 99u, 4294967295u}) {
            SCOPED_TRACE(std::string(c.window) + " " + c.kind + " seed " + std::to_string(seed));
            std::vector<std::string> options = {
                c.window, "--islem", c.operation,          "--ozellik",
                c.kind,   "--seed",  std::to_string(seed), "--sheets",
                "3"};
            // Every answer becomes its own --cevap pair in the same order as the scripted answers.
            // Another order would answer different questions and yield other problems than the
            // direct sheet.
            for (const std::string& answer : c.answers) {
                options.insert(options.end(), {"--cevap", answer});
            }
            std::vector<std::string> keys;
            ColumnSheet sheet(c.page);
            prepareInRow(sheet, ColumnSelection{c.operation, c.kind}, seed, c.answers, 3,
                         [&](const ColumnSheet& prepared) {
                             std::vector<std::string> entries;
                             // Problems are counted from 1 up to and including columnProblemCount;
                             // index 0 is not part of the key.
                             for (int k = 1; k <= columnProblemCount; ++k) {
                                 entries.push_back(
                                     columnEntry(c.operation, prepared.problems()[k]));
                             }
                             keys.push_back("\"key\":" + jsonArray(entries));
                         });
            expectKeyedLines(options, [&](std::size_t n) { return keys[n]; });
        }
    }
}

// The expected values come from fractionOperationKey and fractionExerciseKey themselves, so this
// checks that the command prints those keys for the right sheet and in the right member order, not
// that the arithmetic is right.
TEST(AnswerKeyOption, FractionKeysAreTheCoreKeysOfEachSheet) {
    for (std::uint32_t seed : {3u, 2024u}) {
        SCOPED_TRACE(seed);
        const FractionOperationSelection operation{"Bölme", "Tam Sayılı Kesir", ""};
        std::vector<std::string> keys;
        FractionOperationSheet operationSheet;
        // No answers are scripted, as the command line below has no --cevap either. The
        // selection's texts and the sheet count must stay equal to those options.
        prepareInRow(operationSheet, operation, seed, {}, 2,
                     [&](const FractionOperationSheet& sheet) {
                         const auto key = fractionOperationKey(sheet.problems());
                         std::vector<std::string> entries;
                         for (int k = 1; k <= fractionProblemCount; ++k) {
                             entries.push_back(JsonObject()
                                                   .add("Whole", key[k].whole)
                                                   .add("Numerator", key[k].numerator)
                                                   .add("Denominator", key[k].denominator)
                                                   .str());
                         }
                         keys.push_back("\"key\":" + jsonArray(entries));
                     });
        expectKeyedLines({"kesirler", "--islem", "Bölme", "--tam-basit", "Tam Sayılı Kesir",
                          "--seed", std::to_string(seed), "--sheets", "2"},
                         [&](std::size_t n) { return keys[n]; });

        for (const char* kind : {"Karışık Alıştırmalar", "Kesir Okuma", "Sadeleştirme"}) {
            SCOPED_TRACE(kind);
            const FractionExerciseSelection exercise{kind, "Karışık", "Tek Sütun"};
            // The vector is shared by all the kinds and indexed from sheet 0. Without clearing it,
            // keys[0] would still be the operation sheet's key or that of the previous kind.
            keys.clear();
            FractionExerciseSheet exerciseSheet;
            prepareInRow(exerciseSheet, exercise, seed, {}, 2,
                         [&](const FractionExerciseSheet& sheet) {
                             const auto key = fractionExerciseKey(sheet.problems(), kind);
                             std::vector<std::string> entries;
                             for (int k = 1; k <= exerciseProblemCount; ++k) {
                                 entries.push_back(JsonObject()
                                                       .add("Whole", key[k].Whole)
                                                       .add("Numerator", key[k].Numerator)
                                                       .add("Denominator", key[k].Denominator)
                                                       .add("Text", key[k].Text)
                                                       .str());
                             }
                             keys.push_back("\"key\":" + jsonArray(entries));
                         });
            expectKeyedLines({"kesir-alistirmalari", "--islem", kind, "--tam-basit", "Karışık",
                              "--sutun", "Tek Sütun", "--seed", std::to_string(seed), "--sheets",
                              "2"},
                             [&](std::size_t n) { return keys[n]; });
        }
    }
}

// 24 + 24 unnumbered answers, empty where the item is empty (the right column of "Tek Sütun"),
// and one key per sheet whatever the copies.
TEST(AnswerKeyOption, NumberKeysAnswerEachItemUnnumbered) {
    for (const char* kind : {"Sayı Okuma", "Sıralama", "Sayı Yuvarlama"}) {
        for (const char* columns : {"Tek Sütun", "İki Sütun"}) {
            SCOPED_TRACE(std::string(kind) + " " + columns);
            // These four values reappear below as --islem, --basamak, --sutun and --kopya. A
            // change on one side only makes the two preparations differ.
            const NumberSelection selection{kind, "5", columns, "3"};
            std::vector<std::string> keys;
            NumberSheet numberSheet;
            prepareInRow(numberSheet, selection, 17, {}, 2, [&](const NumberSheet& sheet) {
                const report::Report& page = sheet.page();
                // The title is read from the prepared page because numberItemAnswer takes it
                // together with the kind and the item's text.
                const std::string title = page.cell(number_template::TitleCell).text();
                std::vector<std::string> left, right;
                for (int row = 1; row <= number_template::rowCount; ++row) {
                    const std::string l = page.cell(number_template::leftCellName(row)).text();
                    const std::string r = page.cell(number_template::rightCellName(row)).text();
                    left.push_back(numberItemAnswer(kind, title, bareItemText(l)));
                    right.push_back(numberItemAnswer(kind, title, bareItemText(r)));
                    // Compares emptiness in both directions: an empty cell must have an empty
                    // answer, and a filled cell must not have one.
                    EXPECT_EQ(left.back().empty(), l.empty()) << l;
                    EXPECT_EQ(right.back().empty(), r.empty()) << r;
                    EXPECT_EQ(left.back().find("-) "), std::string::npos);
                }
                keys.push_back("\"leftKey\":" + jsonStringArray(left) +
                               ",\"rightKey\":" + jsonStringArray(right));
            });
            // `keys` holds two entries, one per sheet. With three copies the command still has to
            // print two lines, not six, for the index n to fit.
            expectKeyedLines({"sayi-alistirmalari", "--islem", kind, "--basamak", "5", "--sutun",
                              columns, "--kopya", "3", "--seed", "17", "--sheets", "2"},
                             [&](std::size_t n) { return keys[n]; });
        }
    }
}

namespace {

// A page as the tests compare it: its name and every cell's name and lines.
std::string pageText(const report::Report& page) {
    // Each cell starts a new line with its name, so page "P" with cell "A" holding "1" and "2"
    // becomes "P\nA: 1 2". A cell without lines still leaves "\nA:", which tells an empty cell
    // from an absent one.
    std::string text = page.name;
    for (const report::Cell& cell : page.cells) {
        text += "\n" + cell.name + ":";
        for (const std::string& line : cell.lines) {
            text += " " + line;
        }
    }
    return text;
}

// Keeps the page order, one text per page, because the PDF test compares the pages by position.
std::vector<std::string> pageTexts(const std::vector<report::Report>& pages) {
    std::vector<std::string> texts;
    for (const report::Report& page : pages) {
        texts.push_back(pageText(page));
    }
    return texts;
}

} // namespace

// Pages 1 … N × copies are the pupils' pages as without --anahtar; then sheet k's key pages,
// k = 1 … N, as the sheet itself gives them (none while a sheet has no key pages).
TEST(AnswerKeyOption, PdfKeyPagesFollowAllTheSheetsInTheirOrder) {
    const struct {
        std::vector<std::string> options;
        // Builds the expected key pages for the given number of sheets. Seed, selection and
        // answers are repeated inside each function and must match its options and the common ones
        // added in the loop.
        std::function<std::vector<report::Report>(int sheets)> keyPages;
    } cases[] = {
        {{"tam-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)", "--cevap", "4",
          "--cevap", "5", "--cevap", "evet"},
         [](int sheets) {
             std::vector<report::Report> pages;
             ColumnSheet sheet(ColumnPage::Full);
             prepareInRow(sheet, ColumnSelection{"Bölme", "Temel bölme (2-3. sınıf)"}, 5,
                          {"4", "5", "evet"}, sheets, [&](const ColumnSheet& prepared) {
                              for (auto& page : prepared.keyPages()) {
                                  pages.push_back(page);
                              }
                          });
             return pages;
         }},
        {{"sayi-alistirmalari", "--islem", "Sayı Yazma", "--kopya", "2"},
         [](int sheets) {
             std::vector<report::Report> pages;
             NumberSheet sheet;
             // The options name neither digits nor columns, so "3" and "İki Sütun" have to equal
             // what the command uses when these are left out. The last "2" matches --kopya.
             prepareInRow(sheet, NumberSelection{"Sayı Yazma", "3", "İki Sütun", "2"}, 5, {},
                          sheets, [&](const NumberSheet& prepared) {
                              for (auto& page : prepared.keyPages()) {
                                  pages.push_back(page);
                              }
                          });
             return pages;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.front());
        std::vector<std::string> options = c.options;
        // Seed 5 is the one used in the keyPages functions, and the teacher and date are those
        // prepareInRow puts in the header. Were they different, the key pages could not match text
        // for text.
        options.insert(options.end(),
                       {"--seed", "5", "--sheets", "3", "--ogretmen", "Ayşe", "--tarih",
                        "05/03/2008", "--format", "pdf", "--output", "sinif.pdf", "--kodsuz"});
        const SheetRun bare = runKalemtasSheet(options);
        ASSERT_EQ(bare.status, 0) << bare.err;
        options.push_back("--anahtar");
        const SheetRun keyed = runKalemtasSheet(options);
        ASSERT_EQ(keyed.status, 0) << keyed.err;
        EXPECT_EQ(keyed.pdfPath, "sinif.pdf");

        // Starting from the bare run's pages demands that --anahtar changes none of them and puts
        // nothing between them. For three sheets in two copies, the pupils' six pages come first
        // and the key pages after them.
        std::vector<std::string> expected = pageTexts(bare.pdfPages);
        // The key pages as the sheets give them, with the header step the command applies.
        std::vector<report::Report> keys = c.keyPages(3);
        const std::vector<std::string> keyTexts = pageTexts(keys);
        expected.insert(expected.end(), keyTexts.begin(), keyTexts.end());
        const std::vector<std::string> got = pageTexts(keyed.pdfPages);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i], expected[i]) << "page " << i + 1;
        }
    }
}

// A flag given with "=evet" ends with status 2 and the message on the error stream. The output
// must stay empty, so no sheet is printed before the refusal.
TEST(AnswerKeyOption, RefusedWithAValue) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"kesirler", "--islem", "Toplama", "--anahtar=evet"},
         "kalemtas-sheet: --anahtar bir değer almaz\n"},
    };
    for (const auto& c : cases) {
        const SheetRun run = runKalemtasSheet(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

// The side-by-side sheet's key: the key lines beside the lines in JSON, the key lines alone
// as text, and the key pages after the sheet's pages in a PDF.
TEST(AnswerKeyOption, SideBySideKeysFollowTheirLines) {
    const std::vector<std::string> base = {"yan-yana", "--tur",    "401",    "--sayi",
                                           "4",        "--liste1", "5",      "--liste2",
                                           "4",        "--kutu",   "--seed", "3"};
    // Copies the base options on every call, so extras do not pile up from run to run. All the
    // runs share seed 3, which lets their lines be compared with each other.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return runKalemtasSheet(args);
    };
    const SheetRun json = with({"--anahtar"});
    ASSERT_EQ(json.status, 0) << json.err;
    // Keeps the output from the key lines to its end, so that the search further down cannot match
    // one of the sheet's own lines. If the member is absent, substr throws and the test fails
    // here.
    const std::string keys = json.out.substr(json.out.find("\"keyLines\":["));
    // Within this test the name hides the lines() helper above.
    const SheetRun lines = with({});
    // The lines and their code, then the key code and the key lines.
    EXPECT_EQ(json.out.substr(0, json.out.find(",\"keyCode\"")) + "}\n", lines.out);
    EXPECT_LT(json.out.find(",\"keyCode\""), json.out.find(",\"keyLines\""));
    const SheetRun text = with({"--anahtar", "--format", "text", "--kodlama", "utf-8"});
    ASSERT_EQ(text.status, 0) << text.err;
    std::size_t count = 0;
    // The step past each newline found is needed, or the search would find the same one forever.
    // In "a\nb\n" it stops at 1 and 3 and counts two.
    for (std::size_t at = 0; (at = text.out.find('\n', at)) != std::string::npos; ++at) {
        ++count;
    }
    EXPECT_EQ(count, 4u);
    EXPECT_NE(text.out.find("="), std::string::npos);
    // Every text key line is a JSON key line.
    std::size_t start = 0;
    // Takes the text up to each newline and restarts just after it; anything behind the last
    // newline is not looked at.
    for (std::size_t end; (end = text.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = text.out.substr(start, end - start);
        // The added quotes make the match cover a whole JSON string: "3 + 4 = 7" is not found
        // inside "13 + 4 = 7". This holds as long as the lines have no characters that JSON
        // escapes.
        EXPECT_NE(keys.find("\"" + line + "\""), std::string::npos) << line;
    }
    const SheetRun pdf = with({"--anahtar", "--format", "pdf", "--output", "x.pdf"});
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    const SheetRun sheetOnly = with({"--format", "pdf", "--output", "x.pdf"});
    // Compares only the number of pages: the key must add at least one. The order of pages is not
    // checked here.
    EXPECT_GT(pdf.pdfPages.size(), sheetOnly.pdfPages.size());
}

TEST(AnswerKeyOption, HelpNamesIt) {
    const SheetRun run = runKalemtasSheet({"--help"});
    EXPECT_EQ(run.status, 0);
    // The leading newline and two blanks tie the match to the start of a help line, so a mention
    // of the option within another line does not count. The blanks before the description belong
    // to the match too, so realigning the help's columns means changing this text.
    EXPECT_NE(run.out.find("\n  --anahtar          cevap anahtarı: "), std::string::npos);
}
