// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet yan-yana: options, formats, and the exit status of each kind of failure.
#include "common/ScriptedDialogs.h"
#include "sheet/SheetCode.h"
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/SideBySideSheetCode.h"
#include "sidebyside/TextSheet.h"
#include "sidebyside/TextSheetFile.h"
#include "sidebyside/TextSheetPage.h"
#include "support/SheetRun.h"
#include "support/TextSheetLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The subcommand's name has to come before its options, so the tests list only the options. The
// list is taken by value because it is changed here.
SheetRun run(std::vector<std::string> options) {
    options.insert(options.begin(), "yan-yana");
    return runKalemtasSheet(std::move(options));
}

// Draws the lines straight from the library, without the command, so that a test can hold the
// command's output against them. The seed must be the one given as --seed, and the code must be
// that of a known kind, as the result of the search is used unchecked.
std::vector<std::string> expectedLines(int code, const SideBySideInputs& inputs,
                                       std::uint32_t seed) {
    Random random;
    random.seed(seed);
    return prepareSideBySideLines(*findSideBySideKind(code), inputs, random);
}

} // namespace

TEST(SideBySideCommand, FormatsGiveTheLinesAndTheFileBytes) {
    // The inputs stand in the order --sayi, --liste1, --liste2, --kutu.
    const auto lines = expectedLines(401, {"4", "6", "3", true}, 21);
    const SheetRun json = run({"--tur", "401", "--sayi", "4", "--liste1", "6", "--liste2", "3",
                               "--kutu", "--seed", "21"});
    ASSERT_EQ(json.status, 0) << json.err;
    std::string expected = "{\"window\":\"yan-yana\",\"lines\":[";
    // The lines are put between quotes as they are, which holds only while they contain nothing
    // that JSON has to escape.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expected += (i ? ",\"" : "\"") + lines[i] + "\"";
    }
    expected += "]";
    // The code carries the state of the generator before any draw. A generator that had already
    // drawn the lines would be in another state, so a fresh one is seeded here.
    Random seeded;
    seeded.seed(21);
    // A copy takes the code, so that the text so far can be closed once with it and once without
    // it.
    std::string withCode = expected;
    withCode += ",\"code\":\"";
    withCode += encodePupilCode(sideBySideSheetCode(401, {"4", "6", "3", true}, seeded.state()),
                                std::nullopt);
    withCode += "\"}\n";
    EXPECT_EQ(json.out, withCode);
    // Without codes, the object of before codes, byte for byte.
    const SheetRun bare = run({"--tur", "401", "--sayi", "4", "--liste1", "6", "--liste2", "3",
                               "--kutu", "--seed", "21", "--kodsuz"});
    ASSERT_EQ(bare.status, 0) << bare.err;
    EXPECT_EQ(bare.out, expected + "}\n");

    const SheetRun text = run({"--tur", "401", "--sayi", "4", "--liste1", "6", "--liste2", "3",
                               "--kutu", "--seed", "21", "--format", "text"});
    ASSERT_EQ(text.status, 0) << text.err;
    // No encoding is given on either side, so this also compares the two defaults.
    EXPECT_EQ(text.out, textSheetBytes(lines));
}

// Selections that are not offered end with status 2 and print nothing to standard output, so that
// a caller can tell them from the failed preparations of the next test, which end with 1.
TEST(SideBySideCommand, OfferedSelectionsOnly) {
    struct Case {
        std::vector<std::string> options;
        const char* names; // part of the message
    };
    // The message has to help: it names an offered value, the option that does not fit the kind,
    // or the limit. Ten characters for --sayi are one more than the nine allowed. The last row has
    // no --sayi either, which alone would end with status 1, so the wrong format is reported
    // first.
    const Case cases[] = {
        {{"--sayi", "3"}, "\"101\""},
        {{"--tur", "309", "--sayi", "3"}, "\"603\""},
        {{"--tur", "303", "--sayi", "3", "--liste1", "6"}, "\"5\""},
        {{"--tur", "601", "--sayi", "3", "--liste1", "metre"}, "\"Litre\""},
        {{"--tur", "101", "--sayi", "3", "--liste1", "3", "--liste2", "3"}, "--liste2"},
        {{"--tur", "102", "--sayi", "3", "--kutu"}, "--kutu"},
        {{"--tur", "103", "--sayi", "1234567890"}, "9 karakter"},
        {{"--tur", "103", "--format", "csv"}, "\"pdf\""},
    };
    for (const auto& c : cases) {
        const SheetRun outcome = run(c.options);
        EXPECT_EQ(outcome.status, 2) << outcome.err;
        // Only a part of the message is looked for, so its wording may change around that part.
        EXPECT_NE(outcome.err.find(c.names), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

// These options are accepted one by one, but the sheet cannot be prepared from them: status 1 and
// the window's own message.
TEST(SideBySideCommand, FailedPreparationsExitWithTheWindowsMessage) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    // A missing --sayi or list arrives as an empty text, which is what '' in the message shows.
    // The second and third rows fix the order: with list 1 missing, the list is reported although
    // the count "x" is wrong too, and "x" is reported only once both lists are there.
    const Case cases[] = {
        {{"--tur", "103"}, "'' is not a valid integer value\n"},
        {{"--tur", "102", "--sayi", "x", "--liste2", "3"}, "'' is not a valid integer value\n"},
        {{"--tur", "102", "--sayi", "x", "--liste1", "3", "--liste2", "3"},
         "'x' is not a valid integer value\n"},
        {{"--tur", "304", "--sayi", "4", "--liste1", "3", "--liste2", "1"},
         "\"2. sayının değeri en fazla kaç olsun?\""},
    };
    for (const auto& c : cases) {
        const SheetRun outcome = run(c.options);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(SideBySideCommand, WritesOnlyTheOutputFile) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "kalemtas-command-output";
    // A file left by an earlier run would make the checks below say something about that run, so
    // the folder starts empty.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path previous = fs::current_path();
    // Both file names are relative, so the working folder decides where they land. It belongs to
    // the whole process and has to be set back for the other tests.
    fs::current_path(folder);
    const SheetRun outcome = run({"--tur", "603", "--sayi", "3", "--seed", "4", "--format", "text",
                                  "--output", "sheet.txt"});
    // The files are looked for before the working folder is set back and the folder removed;
    // afterwards the relative names would point elsewhere. The results are kept and judged only
    // after the cleanup.
    const bool sheetWritten = fs::exists("sheet.txt");
    const bool textFileWritten = fs::exists(textSheetFileName);
    fs::current_path(previous);
    fs::remove_all(folder);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(sheetWritten);
    // The file that the window writes under its fixed name must not appear when the command writes
    // to --output.
    EXPECT_FALSE(textFileWritten);
}

// The options themselves are valid, so this is a failure with status 1, not a wrong selection with
// status 2. The message has to name the path and the reason.
TEST(SideBySideCommand, AnOutputThatCannotBeWrittenSaysWhy) {
    const SheetRun outcome = run({"--tur", "603", "--sayi", "3", "--seed", "4", "--format", "text",
                                  "--output", "/nonexistent-kalemtas-folder/sheet.txt"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("\"/nonexistent-kalemtas-folder/sheet.txt\" dosyası yazılamadı: "
                               "klasör bulunamadı."),
              std::string::npos)
        << outcome.err;
}

namespace {

// The window behind the command, opened and prepared as run() would.
std::unique_ptr<cli::HeadlessWindow> preparedWindow(const std::vector<std::string>& own,
                                                    cli::Format format, std::uint32_t seed) {
    cli::OptionValues values;
    // The values are put together by hand here, so the default encoding has to be set by hand as
    // well. A --kodlama among the own options is set afterwards.
    values.setDefault("--kodlama", "windows-1254");
    // The own options are read as pairs of name and value. An option without a value, such as
    // --kutu, would shift the pairs, and a lone last entry is ignored. Writing i + 1 < size also
    // keeps an empty list from underflowing.
    for (std::size_t i = 0; i + 1 < own.size(); i += 2) {
        values.set(own[i], own[i + 1]);
    }
    auto window = cli::sideBySideCommand().open(values, {.teacher = "", .date = "05/03/2008"});
    window->chooseFormat(format);
    // The generator is seeded right before the preparation, with nothing drawn in between, so the
    // window gets the same lines as expectedLines() with the same seed.
    Random random;
    random.seed(seed);
    ScriptedDialogs dialogs;
    window->prepare(dialogs, random);
    return window;
}

} // namespace

TEST(SideBySideCommand, PdfIsThePrintableSheetOfTheSameLines) {
    // The lines do not depend on the number of columns, so one list serves all four cases.
    const auto lines = expectedLines(401, {"70", "9", "9", false}, 9);
    struct Case {
        std::vector<std::string> columns;
        int expected;
    };
    // Without --sutunlar the number of columns follows from the lines, so the expected number is
    // worked out from the same lines.
    const Case cases[] = {{.columns = {}, .expected = text_sheet::defaultColumns(lines)},
                          {.columns = {"--sutunlar", "3"}, .expected = 3},
                          {.columns = {"--sutunlar", "4"}, .expected = 4},
                          {.columns = {"--sutunlar", "5"}, .expected = 5}};
    for (const Case& c : cases) {
        std::vector<std::string> options = {
            "--tur",  "401", "--sayi",   "70",  "--liste1", "9",         "--liste2", "9",
            "--seed", "9",   "--format", "pdf", "--output", "sheet.pdf", "--tarih",  "05/03/2008"};
        // Options without a columns entry stay as they are, which is how the default is reached.
        options.insert(options.end(), c.columns.begin(), c.columns.end());
        const SheetRun pdf = run(options);
        ASSERT_EQ(pdf.status, 0) << pdf.err;
        EXPECT_EQ(pdf.pdfPath, "sheet.pdf");
        // The lines must come back from the pages complete and in order, however they are spread
        // over the columns.
        EXPECT_EQ(pageLines(pdf.pdfPages), lines);
        const std::size_t perPage =
            static_cast<std::size_t>(text_sheet::rowsPerColumn() * c.expected);
        // Division rounded up: if a page held 40 lines, 70 lines would need (70 + 39) / 40 = 2
        // pages.
        EXPECT_EQ(pdf.pdfPages.size(), (lines.size() + perPage - 1) / perPage) << c.expected;
        const auto& first = pdf.pdfPages[0];
        // The cells are numbered down the columns, so the cell with the number rowsPerColumn() is
        // the first of the second column. Its distance from cell 0 is the width of one column, an
        // equal share of the band; the tolerance is for floating point only.
        EXPECT_NEAR(first.cell(text_sheet::lineCellName(text_sheet::rowsPerColumn())).box.left -
                        first.cell(text_sheet::lineCellName(0)).box.left,
                    first.page.bandWidth / c.expected, 1e-9);
        EXPECT_EQ(first.cell(text_sheet::TitleCell).text(),
                  "Temel bölme (başlangıç veya 2-3. sınıf)");
        // The date given with --tarih has to reach the page unchanged.
        EXPECT_EQ(first.cell("QRLabel54").text(), "05/03/2008");
    }
}

TEST(SideBySideCommand, NewOptionsTakeOnlyTheirValues) {
    struct Case {
        std::vector<std::string> options;
        const char* names;
    };
    // An empty --sutunlar is a wrong value, not the same as leaving it out. A valid number of
    // columns is refused as well unless the format is pdf, both for text and for the format used
    // when none is named. Encoding names must match exactly, so UTF-8 in capitals is refused.
    const Case cases[] = {
        {{"--sutunlar", "6", "--format", "pdf", "--output", "x.pdf"}, "\"5\""},
        {{"--sutunlar", "", "--format", "pdf", "--output", "x.pdf"}, "\"3\""},
        {{"--sutunlar", "4"}, "--format pdf"},
        {{"--sutunlar", "4", "--format", "text"}, "--format pdf"},
        {{"--kodlama", "utf8"}, "\"utf-8-crlf\""},
        {{"--kodlama", "UTF-8", "--format", "text"}, "\"windows-1254\""},
    };
    for (const auto& c : cases) {
        // These options alone make a valid sheet, so a refusal can come only from what the case
        // adds.
        std::vector<std::string> options = {"--tur", "603", "--sayi", "3"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const SheetRun outcome = run(options);
        EXPECT_EQ(outcome.status, 2) << outcome.err;
        EXPECT_NE(outcome.err.find(c.names), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(SideBySideCommand, TextComesInTheChosenEncoding) {
    const auto lines = expectedLines(603, {"25", "", "", false}, 5);
    struct Case {
        std::vector<std::string> encoding;
        TextEncoding expected;
    };
    // The first two rows expect the same bytes: leaving --kodlama out means windows-1254.
    const Case cases[] = {
        {.encoding = {}, .expected = TextEncoding::Windows1254},
        {.encoding = {"--kodlama", "windows-1254"}, .expected = TextEncoding::Windows1254},
        {.encoding = {"--kodlama", "utf-8"}, .expected = TextEncoding::Utf8},
        {.encoding = {"--kodlama", "utf-8-crlf"}, .expected = TextEncoding::Utf8Crlf},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = {"--tur",  "603", "--sayi",   "25",
                                            "--seed", "5",   "--format", "text"};
        options.insert(options.end(), c.encoding.begin(), c.encoding.end());
        const SheetRun text = run(options);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out, textSheetBytes(lines, c.expected)) << encodingName(c.expected);
    }
    // JSON is UTF-8 whatever the file's encoding.
    const SheetRun json =
        run({"--tur", "603", "--sayi", "25", "--seed", "5", "--kodlama", "utf-8"});
    // The same seed without --kodlama, so that the two runs differ in that option alone.
    const SheetRun plain = run({"--tur", "603", "--sayi", "25", "--seed", "5"});
    EXPECT_EQ(json.out, plain.out);
}

// The limit has to be checked before drawing: with the largest count, nearly a thousand million
// lines would be drawn only to be refused.
TEST(SideBySideCommand, PagesPastTheLimitAreRefusedBeforeAnyDraw) {
    struct Case {
        const char* count;
        int status;
        const char* message;
    };
    // 5000 is the last count accepted and 5001 the first refused. The nine digits of the first row
    // still fit the length allowed for --sayi, so it is the page limit that stops it. A count that
    // is no number keeps the message of the other formats.
    const Case cases[] = {
        {.count = "999999999", .status = 1, .message = "Kâğıt en çok 5000 alıştırmayla"},
        {.count = "5001", .status = 1, .message = "Kâğıt en çok 5000 alıştırmayla"},
        {.count = "12a", .status = 1, .message = "'12a' is not a valid integer value"},
        {.count = "5000", .status = 0, .message = ""},
    };
    for (const Case& c : cases) {
        const SheetRun pdf =
            run({"--tur", "603", "--sayi", c.count, "--format", "pdf", "--output", "x.pdf"});
        EXPECT_EQ(pdf.status, c.status) << c.count << pdf.err;
        if (c.status != 0) {
            // Searching backwards from position 0 finds the text only at the very start, so
            // nothing may stand before the message. The single line break shows that nothing
            // follows it on a further line.
            EXPECT_EQ(pdf.err.rfind(std::string("kalemtas-sheet: ") + c.message, 0), 0u) << pdf.err;
            EXPECT_EQ(std::count(pdf.err.begin(), pdf.err.end(), '\n'), 1) << pdf.err;
            EXPECT_TRUE(pdf.pdfPages.empty());
        } else {
            // No seed is given, so the lines differ from run to run and only their number can be
            // checked.
            EXPECT_EQ(pageLines(pdf.pdfPages).size(), 5000u);
        }
    }
}

TEST(SideBySideCommand, KeysComeBesideTheLinesAfterThePagesAndAsTextOfTheirOwn) {
    const auto lines = expectedLines(401, {"30", "5", "4", false}, 8);
    // The keys are worked out line by line from lines drawn apart from the window, and the three
    // formats below are all held against this one list.
    std::vector<std::string> keys;
    for (const auto& line : lines) {
        keys.push_back(keyLine(401, line));
    }
    const std::vector<std::string> own = {"--tur",    "401", "--sayi",   "30",
                                          "--liste1", "5",   "--liste2", "4"};
    auto window = preparedWindow(own, cli::Format::Json, 8);
    JsonObject object = window->jsonObject();
    // The key is added to the object that already holds the lines, so the pupils' part is the same
    // with or without it.
    window->addKey(object);
    EXPECT_NE(object.str().find("\"keyLines\":" + jsonStringArray(keys)), std::string::npos)
        << object.str();
    EXPECT_NE(object.str().find("\"lines\":["), object.str().find("\"keyLines\""));

    auto pdf = preparedWindow(own, cli::Format::Pdf, 8);
    const auto keyPages = pdf->keyPages();
    // The key has a page for each page of the sheet. An assertion stops the test here, since the
    // first key page is opened below.
    ASSERT_EQ(keyPages.size(), pdf->pages().size());
    EXPECT_EQ(pageLines(keyPages), keys);
    // The key page has the same layout as the sheet: the label for the pupil's name carries the
    // title instead, and the lines are in the key's colour.
    EXPECT_EQ(keyPages[0].cell("LabelAdiSoyadi").text(), "CEVAP ANAHTARI");
    EXPECT_EQ(keyPages[0].cell(text_sheet::lineCellName(0)).color, report::keyInk);

    for (TextEncoding encoding : textEncodings()) {
        // A fresh copy for each encoding; otherwise the --kodlama pairs would pile up in one list.
        std::vector<std::string> withEncoding = own;
        withEncoding.push_back("--kodlama");
        withEncoding.emplace_back(encodingName(encoding));
        auto text = preparedWindow(withEncoding, cli::Format::Text, 8);
        // The same window gives both texts, and the key follows the encoding chosen for the sheet.
        EXPECT_EQ(text->keyText(), textSheetBytes(keys, encoding));
        EXPECT_EQ(text->text(), textSheetBytes(lines, encoding));
    }
}

// Past the printable limit the text and JSON still hold every line, as the window's file does;
// only the pages are refused.
TEST(SideBySideCommand, PastThePageLimitTextAndJsonHoldEveryLine) {
    // 6000 lines are beyond the 5000 that the pages take.
    const SideBySideInputs inputs{"6000", "3", "2", false};
    const auto path = std::filesystem::temp_directory_path() / "past-the-limit-Kalemtas.txt";
    Random random;
    random.seed(5);
    writeSideBySideSheet(*findSideBySideKind(402), inputs, random, path.string());
    // Read as binary, since the comparison is of bytes and a text stream may change line ends on
    // some platforms.
    std::ifstream in(path, std::ios::binary);
    const std::string windowFile{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path);
    // The exact size pins the reference itself: if the file were empty or cut short, comparing the
    // command with it would prove little.
    ASSERT_EQ(windowFile.size(), 52964u);

    const std::vector<std::string> own = {"--tur", "402",      "--sayi", "6000",   "--liste1",
                                          "3",     "--liste2", "2",      "--seed", "5"};
    std::vector<std::string> asText = own;
    asText.insert(asText.end(), {"--format", "text"});
    const SheetRun text = run(asText);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, windowFile);

    const auto lines = expectedLines(402, inputs, 5);
    ASSERT_EQ(lines.size(), 6000u);
    std::vector<std::string> keys;
    for (const auto& line : lines) {
        keys.push_back(keyLine(402, line));
    }
    std::vector<std::string> asJson = own;
    // --anahtar has no value and asks for the key lines in the same object.
    asJson.push_back("--anahtar");
    const SheetRun json = run(asJson);
    ASSERT_EQ(json.status, 0) << json.err;
    // The object has to begin with the window's name and all the lines. The key lines are looked
    // for apart from this, together with the closing brace, so they have to come last while other
    // members may stand between.
    EXPECT_EQ(json.out.rfind("{\"window\":\"yan-yana\",\"lines\":" + jsonStringArray(lines), 0),
              0u);
    EXPECT_NE(json.out.find(",\"keyLines\":" + jsonStringArray(keys) + "}\n"), std::string::npos);

    // The same inputs without the command: the preparation succeeds and keeps all the lines, and
    // the refusal comes only when pages are asked for.
    TextSheet sheet;
    Random again;
    again.seed(5);
    ScriptedDialogs dialogs;
    sheet.prepare({.kind = 402, .inputs = inputs}, dialogs, again);
    EXPECT_EQ(sheet.lines(), lines);
    EXPECT_THROW(sheet.pages(), PreparationRefused);
}
