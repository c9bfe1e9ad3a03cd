// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet and the sheet code: every JSON object and every page carries the code of its
// sheet, --kod brings back the very sheet and key from it, and a code that does not decode,
// or options that the code already answers for, are refused with one line and nothing written.
#include "column/ColumnSheetCode.h"
#include "common/Random.h"
#include "common/ReedSolomon31.h"
#include "common/SheetCodeFrame.h"
#include "common/SheetCodeText.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberSheetCode.h"
#include "report/SheetFrame.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetCodeSamples.h"
#include "sidebyside/SideBySideKinds.h"
#include "sidebyside/SideBySideSheetCode.h"
#include "support/SheetRun.h"
#include "support/TeacherKeyEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<SheetWindow> printableWindows = {
    SheetWindow::FullPageColumn,    SheetWindow::HalfPageColumn,   SheetWindow::SideBySide,
    SheetWindow::FractionOperation, SheetWindow::FractionExercise, SheetWindow::NumberExercise};

void addOption(std::vector<std::string>& args, const char* name, const std::string& value) {
    if (!value.empty()) {
        args.insert(args.end(), {name, value});
    }
}

// The command line that fills the window's lists and answers its questions as the content
// says; the random state comes from --seed instead.
std::vector<std::string> commandFor(const SheetCodeContent& content) {
    std::vector<std::string> args = {std::string(sheetWindowName(content.window))};
    switch (content.window) {
    case SheetWindow::FullPageColumn:
    case SheetWindow::HalfPageColumn: {
        const ColumnSelection selection = columnSelectionFromCode(content);
        addOption(args, "--islem", selection.operation);
        addOption(args, "--ozellik", selection.kind);
        for (const std::string& reply : columnRepliesFromCode(content)) {
            args.insert(args.end(), {"--cevap", reply});
        }
        break;
    }
    case SheetWindow::FractionOperation: {
        const FractionOperationSelection selection = fractionOperationSelectionFromCode(content);
        addOption(args, "--islem", selection.operation);
        addOption(args, "--tam-basit", selection.kind);
        addOption(args, "--payda", selection.denominators);
        break;
    }
    case SheetWindow::FractionExercise: {
        const FractionExerciseSelection selection = fractionExerciseSelectionFromCode(content);
        addOption(args, "--islem", selection.exerciseKind);
        addOption(args, "--tam-basit", selection.fractionKind);
        addOption(args, "--sutun", selection.columns);
        break;
    }
    case SheetWindow::NumberExercise: {
        const NumberSelection selection = numberSelectionFromCode(content);
        addOption(args, "--islem", selection.kind);
        addOption(args, "--basamak", selection.digitCount);
        addOption(args, "--sutun", selection.columns);
        addOption(args, "--kopya", selection.copies);
        break;
    }
    case SheetWindow::SideBySide: {
        const SideBySideFromCode decoded = sideBySideFromCode(content);
        args.insert(args.end(),
                    {"--tur", std::to_string(decoded.kindCode), "--sayi", decoded.inputs.count});
        addOption(args, "--liste1", decoded.inputs.list1);
        addOption(args, "--liste2", decoded.inputs.list2);
        if (decoded.inputs.checked) {
            args.emplace_back("--kutu");
        }
        break;
    }
    }
    return args;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// The value of the JSON line's "code" member; empty when it has none.
std::string codeOf(const std::string& line) {
    const std::string key = "\"code\":\"";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + key.size();
    return line.substr(from, line.find('"', from) - from);
}

// Everything a page shows, cell by cell: name, place, lines, ink, whether it is drawn.
std::string pageContent(const report::Report& page) {
    std::ostringstream out;
    out << page.name << ' ' << page.title << '\n';
    for (const report::Cell& cell : page.cells) {
        out << cell.name << ' ' << cell.enabled << ' ' << cell.box.left << ' ' << cell.box.top
            << ' ' << cell.box.width << ' ' << cell.box.height << ' ' << cell.color.red << ','
            << cell.color.green << ',' << cell.color.blue << ' ' << cell.font.family
            << cell.font.pixelSize << ' ' << static_cast<int>(cell.shape.kind) << ':'
            << cell.shape.parts << ':' << cell.shape.shaded << '|';
        for (const std::string& line : cell.lines) {
            out << line << '|';
        }
        out << '\n';
    }
    return out.str();
}

std::vector<std::string> pageContents(const std::vector<report::Report>& pages) {
    std::vector<std::string> contents;
    for (const report::Report& page : pages) {
        contents.push_back(pageContent(page));
    }
    return contents;
}

const std::vector<std::string> header = {"--ogretmen", "Ayşe Öz", "--tarih", "05/03/2008"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::uint64_t stateAfterSeed(std::uint32_t seed) {
    Random random;
    random.seed(seed);
    return random.state();
}

// For random selections, answers and seeds of every printable window: the code in the JSON
// holds what was asked for, and --kod brings back the same sheet and key, entry by entry, in
// JSON and on the PDF's pages.
TEST(SheetCodeOption, TheCodeOfEverySheetBringsBackTheSameSheetAndKey) {
    // The teacher who printed the sheets: the pupils' codes open their keys.
    const TeacherKeyEnvironment teacher(TeacherKey::made());
    std::mt19937_64 engine(15);
    for (const SheetWindow window : printableWindows) {
        for (int round = 0; round < 60; ++round) {
            SheetCodeContent content = randomContent(window, engine);
            const auto seed = static_cast<std::uint32_t>(engine());
            content.randomState = stateAfterSeed(seed);
            const std::vector<std::string> options =
                with(commandFor(content), {"--seed", std::to_string(seed)});
            SCOPED_TRACE(::testing::PrintToString(options));

            const SheetRun sheet = runKalemtasSheet(with(options, with(header, {"--anahtar"})));
            ASSERT_EQ(sheet.status, 0) << sheet.err;
            const std::string code = codeOf(sheet.out);
            ASSERT_EQ(code.size(), 29u) << sheet.out;
            SheetCodeContent decoded = decodeSheetCode(code);
            EXPECT_TRUE(decoded.pupilTag);
            decoded.pupilTag.reset();
            EXPECT_EQ(decoded, content);

            const SheetRun again =
                runKalemtasSheet(with({"--kod", code}, with(header, {"--anahtar"})));
            ASSERT_EQ(again.status, 0) << again.err;
            EXPECT_EQ(again.out, sheet.out);

            const std::vector<std::string> pdf = {"--anahtar", "--format", "pdf", "--output",
                                                  "k.pdf"};
            const SheetRun pages = runKalemtasSheet(with(options, with(header, pdf)));
            const SheetRun pagesAgain = runKalemtasSheet(with({"--kod", code}, with(header, pdf)));
            ASSERT_EQ(pages.status, 0) << pages.err;
            ASSERT_EQ(pagesAgain.status, 0) << pagesAgain.err;
            EXPECT_EQ(pageContents(pagesAgain.pdfPages), pageContents(pages.pdfPages));
        }
    }
}

// Answers out of their ranges reach the code after their fallbacks, and so the same sheet.
TEST(SheetCodeOption, AnswersAfterTheirFallbacksBringBackTheSameSheet) {
    const TeacherKeyEnvironment teacher(TeacherKey::made());
    const std::vector<std::vector<std::string>> cases = {
        {"tam-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)", "--cevap", "0",
         "--cevap", "99", "--cevap", "hayır"},
        {"yarim-sayfa", "--islem", "Toplama", "--ozellik", "Tek Basamaklı Sayılarla"},
        {"tam-sayfa", "--islem", "Çarpma", "--ozellik", "Çok basamaklı sayılarla basit", "--cevap",
         "-4", "--cevap", "  7"},
        {"sayi-alistirmalari", "--sutun", "Tek Sütun"},
    };
    for (const auto& options : cases) {
        SCOPED_TRACE(::testing::PrintToString(options));
        const SheetRun sheet = runKalemtasSheet(with(options, {"--seed", "77", "--anahtar"}));
        ASSERT_EQ(sheet.status, 0) << sheet.err;
        const SheetRun again = runKalemtasSheet({"--kod", codeOf(sheet.out), "--anahtar"});
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.out, sheet.out);
    }
}

// Sheets in a row continue one sequence: each one's code brings back that very sheet.
TEST(SheetCodeOption, EachSheetOfARowHasACodeOfItsOwn) {
    const SheetRun row = runKalemtasSheet({"kesirler", "--islem", "Çarpma", "--tam-basit",
                                           "Basit Kesir", "--seed", "8", "--sheets", "4"});
    ASSERT_EQ(row.status, 0) << row.err;
    const std::vector<std::string> sheets = lines(row.out);
    ASSERT_EQ(sheets.size(), 4u);
    for (std::size_t n = 0; n < sheets.size(); ++n) {
        for (std::size_t m = 0; m < n; ++m) {
            EXPECT_NE(codeOf(sheets[n]), codeOf(sheets[m]));
        }
        const SheetRun again = runKalemtasSheet({"--kod", codeOf(sheets[n])});
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.out, sheets[n] + "\n") << "sheet " << n + 1;
    }
}

// Typed as on paper: lower case, blanks instead of dashes.
TEST(SheetCodeOption, TakesTheCodeAsATeacherTypesIt) {
    const SheetRun sheet = runKalemtasSheet(
        {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--seed", "3"});
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    std::string typed = codeOf(sheet.out);
    for (char& c : typed) {
        c = c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const SheetRun again = runKalemtasSheet({"--kod=" + typed});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, sheet.out);
}

void expectRefused(const std::vector<std::string>& args, const std::string& messagePart) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const SheetRun run = runKalemtasSheet(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.pdfPages.empty());
    EXPECT_EQ(run.pdfPath, "");
    EXPECT_EQ(run.err.rfind("kalemtas-sheet: ", 0), 0u) << run.err;
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_NE(run.err.find(messagePart), std::string::npos) << run.err;
}

std::string realCode() {
    const SheetRun sheet = runKalemtasSheet(
        {"yarim-sayfa", "--islem", "Çıkarma", "--ozellik", "Onluk bozarak çıkarma", "--seed", "5"});
    return codeOf(sheet.out);
}

// A code of a newer release (a newer format, or a window this release does not know) is
// refused with the line that says so, in JSON and in PDF.
TEST(SheetCodeOption, ACodeOfANewerReleaseIsRefusedAsSuch) {
    std::vector<int> newerFormat(22, 0);
    newerFormat[0] = sheet_code_frame::currentVersion + 1;
    std::vector<int> newerWindow(22, 0);
    newerWindow[0] = sheet_code_frame::currentVersion;
    newerWindow[21] = sheetWindowCount; // the window is the least significant field
    for (std::vector<int> symbols : {newerFormat, newerWindow}) {
        for (const int check : reed_solomon_31::checkSymbols(symbols)) {
            symbols.push_back(check);
        }
        const std::string typed = sheet_code_text::groupedText(symbols);
        const std::string message(sheet_code_frame::newerReleaseMessage);
        expectRefused({"--kod", typed}, message);
        expectRefused({"--kod", typed, "--format", "pdf", "--output", "k.pdf", "--anahtar"},
                      message);
    }
}

// Junk codes: exit status 2, one line, nothing written, in JSON and in PDF.
TEST(SheetCodeOption, CodesThatDoNotDecodeAreRefused) {
    std::vector<std::string> junk = {"",
                                     "   ",
                                     "2222",
                                     "2222-2222-2222-2222-2222-2222",
                                     std::string(200, 'A'),
                                     "K7QX-ABCD-EFGH-JKMN-PQR0",
                                     "İĞÜŞ-ÇÖ",
                                     "2222_2222_2222_2222_2222"};
    std::mt19937_64 engine(2);
    for (int n = 0; n < 20; ++n) {
        std::string bytes;
        for (int k = 0; k < 20; ++k) {
            bytes += static_cast<char>(std::uniform_int_distribution<int>(1, 255)(engine));
        }
        junk.push_back(bytes);
    }
    const std::string code = realCode();
    ASSERT_EQ(code.size(), 29u);
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '-') {
            continue;
        }
        for (const char symbol : sheet_code_text::alphabet) {
            if (symbol != code[at]) {
                std::string changed = code;
                changed[at] = symbol;
                junk.push_back(changed);
            }
        }
    }
    for (const std::string& typed : junk) {
        expectRefused({"--kod", typed}, "");
        expectRefused({"--kod", typed, "--format", "pdf", "--output", "k.pdf", "--anahtar"}, "");
    }
}

TEST(SheetCodeOption, RefusesWhatTheCodeAlreadyHolds) {
    const std::string code = realCode();
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"tam-sayfa", "--kod", code}, "pencere"},
        {{"--kod", code, "yarim-sayfa"}, "pencere"},
        {{"--kod", code, "--islem", "Toplama"}, "--islem"},
        {{"--kod", code, "--ozellik=x"}, "--ozellik"},
        {{"--kod", code, "--kopya", "2"}, "--kopya"},
        {{"--kod", code, "--cevap", "3"}, "--cevap"},
        {{"--kod", code, "--seed", "3"}, "--seed"},
        {{"--kod", code, "--sheets", "30"}, "--sheets"},
        {{"--kod", code, "--kod", code}, "--kod"},
        {{"--kod", code, "--renk", "mavi"}, "--renk"},
        {{"--kod", code, "--format", "text"}, "--format"},
        {{"--kod", code, "--format", "pdf"}, "--output"},
        {{"--kod", code, "--anahtar=1"}, "--anahtar"},
        {{"--anahtar", "--kod"}, "--kod"},
    };
    for (const auto& c : cases) {
        expectRefused(c.args, c.message);
    }
}

// Every side-by-side kind, with list values, check box states, counts and seeds of a table:
// the code in the JSON brings back through --kod the same lines and key lines, and the same
// pages, each of which carries that code.
TEST(SheetCodeOption, TheCodeOfASideBySideSheetBringsBackItsLinesKeysAndPages) {
    const TeacherKeyEnvironment teacher(TeacherKey::made());
    const std::uint32_t seeds[] = {3, 77, 4242};
    const char* counts[] = {"17", "1", "60"};
    int brought = 0;
    for (const SideBySideKind& kind : sideBySideKinds()) {
        for (std::size_t n = 0; n < std::size(seeds); ++n) {
            const std::uint32_t seed = seeds[n];
            SideBySideInputs inputs{.count = counts[n], .list1 = "", .list2 = "", .checked = false};
            if (kind.list1.shown) {
                inputs.list1 = kind.list1.items[seed % kind.list1.items.size()];
            }
            if (kind.list2.shown) {
                inputs.list2 = kind.list2.items[(seed / 2) % kind.list2.items.size()];
            }
            inputs.checked = kind.check.shown && seed % 2 == 1;
            SheetCodeContent content;
            try {
                content = sideBySideSheetCode(kind.code, inputs, stateAfterSeed(seed));
            } catch (const SheetCodeError&) {
                continue; // inputs that the kind refuses: no sheet, no code
            }
            const std::vector<std::string> options =
                with(commandFor(content), {"--seed", std::to_string(seed)});
            SCOPED_TRACE(::testing::PrintToString(options));

            const SheetRun sheet = runKalemtasSheet(with(options, with(header, {"--anahtar"})));
            ASSERT_EQ(sheet.status, 0) << sheet.err;
            const std::string code = codeOf(sheet.out);
            ASSERT_EQ(code.size(), 29u) << sheet.out;
            SheetCodeContent decoded = decodeSheetCode(code);
            EXPECT_TRUE(decoded.pupilTag);
            decoded.pupilTag.reset();
            EXPECT_EQ(decoded, content);
            EXPECT_LT(sheet.out.find("\"lines\""), sheet.out.find("\"code\""));
            EXPECT_LT(sheet.out.find("\"code\""), sheet.out.find("\"keyLines\""));

            const SheetRun again =
                runKalemtasSheet(with({"--kod", code}, with(header, {"--anahtar"})));
            ASSERT_EQ(again.status, 0) << again.err;
            EXPECT_EQ(again.out, sheet.out);

            const std::vector<std::string> pdf = {"--anahtar", "--format", "pdf", "--output",
                                                  "k.pdf"};
            const SheetRun pages = runKalemtasSheet(with(options, with(header, pdf)));
            const SheetRun pagesAgain = runKalemtasSheet(with({"--kod", code}, with(header, pdf)));
            ASSERT_EQ(pages.status, 0) << pages.err;
            ASSERT_EQ(pagesAgain.status, 0) << pagesAgain.err;
            ASSERT_FALSE(pages.pdfPages.empty());
            EXPECT_EQ(pageContents(pagesAgain.pdfPages), pageContents(pages.pdfPages));
            // The sheet's page shows the pupil's code, its key's the key code of the sheet.
            const std::string prefix = "Kâğıt kodu: ";
            EXPECT_EQ(pages.pdfPages.front().cell(frame_cells::SheetCode).text(), prefix + code);
            const std::string keyShown = pages.pdfPages.back().cell(frame_cells::SheetCode).text();
            ASSERT_TRUE(keyShown.starts_with(prefix));
            EXPECT_EQ(keyShown.substr(prefix.size()), encodeSheetCode(content));
            ++brought;
        }
    }
    EXPECT_GT(brought, static_cast<int>(sideBySideKinds().size()));
}

// A count that no code holds: the lines come without a code, and nothing else changes.
TEST(SheetCodeOption, ASideBySideSheetPastTheCodesCountHasNoCode) {
    const std::vector<std::string> options = {"yan-yana", "--tur", "603",
                                              "--seed",   "4",     "--anahtar"};
    const SheetRun most = runKalemtasSheet(with(options, {"--sayi", "5000"}));
    ASSERT_EQ(most.status, 0) << most.err;
    EXPECT_EQ(codeOf(most.out).size(), 29u);
    const SheetRun past = runKalemtasSheet(with(options, {"--sayi", "5001"}));
    const SheetRun bare = runKalemtasSheet(with(options, {"--sayi", "5001", "--kodsuz"}));
    ASSERT_EQ(past.status, 0) << past.err;
    EXPECT_EQ(past.out.find("\"code\""), std::string::npos);
    EXPECT_EQ(past.out, bare.out);
}

// A unit list left without an item draws from every unit; no code holds it, so the lines come
// without one.
// A list of words left without an item prepares a sheet like any other, and its code brings
// it back with the list left empty.
TEST(SheetCodeOption, ASideBySideSheetWithAListLeftEmptyGetsItsCode) {
    const TeacherKeyEnvironment teacher(TeacherKey::made());
    for (const char* kind : {"601", "602"}) {
        const std::vector<std::string> options = {"yan-yana", "--tur",  kind, "--sayi",
                                                  "8",        "--seed", "1",  "--anahtar"};
        const SheetRun sheet = runKalemtasSheet(options);
        ASSERT_EQ(sheet.status, 0) << sheet.err;
        const std::string code = codeOf(sheet.out);
        ASSERT_EQ(code.size(), 29u) << sheet.out;
        const SheetRun again = runKalemtasSheet({"--kod", code, "--anahtar"});
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.out, sheet.out);
    }
}

// --kodsuz: no "code" in JSON and no code cell on the pages; otherwise the pages are those
// with the code, less its one cell.
TEST(SheetCodeOption, WithoutCodesThePagesAreThoseWithTheCodeCellLeftOut) {
    const std::vector<std::vector<std::string>> cases = {
        {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldeli Toplama (Basit)"},
        {"tam-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)"},
        {"yarim-sayfa", "--islem", "Çarpma", "--ozellik", "Çarpım tablosu"},
        {"yarim-sayfa", "--islem", "Bölme", "--ozellik", "İleri seviye bölme (3-4-5. sınıf)"},
        {"kesirler", "--islem", "Toplama", "--tam-basit", "Basit Kesir", "--payda",
         "Paydaları Eşit"},
        {"kesir-alistirmalari", "--islem", "Şekil Çizme", "--tam-basit", "Karışık"},
        {"sayi-alistirmalari", "--islem", "Sayı Okuma", "--kopya", "2"},
        {"yan-yana", "--tur", "401", "--sayi", "250", "--liste1", "5", "--liste2", "4"},
        {"yan-yana", "--tur", "603", "--sayi", "12"},
    };
    for (const auto& options : cases) {
        SCOPED_TRACE(::testing::PrintToString(options));
        const std::vector<std::string> run =
            with(options, {"--seed", "9", "--sheets", "2", "--anahtar", "--tarih", "05/03/2008"});
        const SheetRun json = runKalemtasSheet(with(run, {"--kodsuz"}));
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(json.out.find("\"code\""), std::string::npos);

        const std::vector<std::string> pdf = {"--format", "pdf", "--output", "k.pdf"};
        const SheetRun bare = runKalemtasSheet(with(run, with(pdf, {"--kodsuz"})));
        SheetRun coded = runKalemtasSheet(with(run, pdf));
        ASSERT_EQ(bare.status, 0) << bare.err;
        ASSERT_EQ(coded.status, 0) << coded.err;
        ASSERT_EQ(coded.pdfPages.size(), bare.pdfPages.size());
        for (std::size_t n = 0; n < coded.pdfPages.size(); ++n) {
            EXPECT_FALSE(bare.pdfPages[n].has(frame_cells::SheetCode));
            report::Report& page = coded.pdfPages[n];
            ASSERT_TRUE(page.has(frame_cells::SheetCode)) << "page " << n + 1;
            std::erase_if(page.cells, [](const report::Cell& cell) {
                return cell.name == frame_cells::SheetCode;
            });
            EXPECT_EQ(pageContent(page), pageContent(bare.pdfPages[n])) << "page " << n + 1;
        }
    }
}

// The class set: N sheets, then their N keys; sheet k shows the pupil's code that its JSON
// object carries, key k the key code of the same sheet.
TEST(SheetCodeOption, AClassSetShowsEachSheetsCodeOnItsSheetAndOnItsKey) {
    const std::vector<std::vector<std::string>> cases = {
        {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--cevap", "3"},
        {"kesir-alistirmalari", "--islem", "Genişletme", "--tam-basit", "Basit Kesir"},
        {"sayi-alistirmalari", "--islem", "Karşılaştırma", "--basamak", "4"},
        {"yan-yana", "--tur", "304", "--sayi", "20", "--liste1", "4", "--liste2", "3"},
    };
    constexpr int sheets = 5;
    for (const auto& options : cases) {
        SCOPED_TRACE(options.front());
        const std::vector<std::string> run =
            with(options, {"--seed", "31", "--sheets", std::to_string(sheets)});
        const SheetRun json = runKalemtasSheet(run);
        const SheetRun pdf =
            runKalemtasSheet(with(run, {"--anahtar", "--format", "pdf", "--output", "s.pdf"}));
        ASSERT_EQ(json.status, 0) << json.err;
        ASSERT_EQ(pdf.status, 0) << pdf.err;
        const std::vector<std::string> objects = lines(json.out);
        ASSERT_EQ(objects.size(), std::size_t{sheets});
        ASSERT_EQ(pdf.pdfPages.size(), std::size_t{2 * sheets});
        for (int k = 0; k < sheets; ++k) {
            const std::string code = codeOf(objects[std::size_t(k)]);
            SheetCodeContent content = decodeSheetCode(code);
            content.pupilTag.reset();
            EXPECT_EQ(pdf.pdfPages[std::size_t(k)].cell(frame_cells::SheetCode).text(),
                      "Kâğıt kodu: " + code);
            EXPECT_EQ(pdf.pdfPages[std::size_t(sheets + k)].cell(frame_cells::SheetCode).text(),
                      "Kâğıt kodu: " + encodeSheetCode(content));
        }
    }
}

// A pupil's code opens the pupil's sheet anywhere, printed with the same code; its key only
// under the teacher's key that printed it. The key code opens both anywhere.
TEST(SheetCodeOption, APupilsCodeOpensItsKeyOnlyUnderTheTeachersKey) {
    const TeacherKey teachers = TeacherKey::made();
    const std::vector<std::string> options = {"tam-sayfa", "--islem",         "Toplama",
                                              "--ozellik", "Eldesiz Toplama", "--cevap",
                                              "3",         "--seed",          "5"};
    SheetRun sheet;
    {
        const TeacherKeyEnvironment teacher(teachers);
        sheet = runKalemtasSheet(with(options, {"--anahtar"}));
    }
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    const std::string code = codeOf(sheet.out);
    SheetCodeContent content = decodeSheetCode(code);
    content.pupilTag.reset();
    const std::string keyCode = encodeSheetCode(content);
    // Beside the key, the JSON carries the key code the key pages print.
    EXPECT_NE(sheet.out.find(",\"keyCode\":\"" + keyCode + "\""), std::string::npos);

    // At home: no teacher's key, or the pupil's own (one of the nearly all that do not match
    // the tag by chance).
    TeacherKey pupilsKey = TeacherKey::made();
    while (opensKey(decodeSheetCode(code), pupilsKey)) {
        pupilsKey = TeacherKey::made();
    }
    const std::optional<TeacherKey> others[] = {std::nullopt, pupilsKey};
    for (const std::optional<TeacherKey>& other : others) {
        std::optional<TeacherKeyEnvironment> environment;
        if (other) {
            environment.emplace(*other);
        }
        const SheetRun keyed = runKalemtasSheet({"--kod", code, "--anahtar"});
        EXPECT_EQ(keyed.status, 2);
        EXPECT_EQ(keyed.out, "");
        EXPECT_EQ(std::count(keyed.err.begin(), keyed.err.end(), '\n'), 1) << keyed.err;
        EXPECT_NE(keyed.err.find("KALEMTAS_OGRETMEN_ANAHTARI"), std::string::npos) << keyed.err;

        const SheetRun pupils = runKalemtasSheet({"--kod", code});
        ASSERT_EQ(pupils.status, 0) << pupils.err;
        EXPECT_EQ(codeOf(pupils.out), code); // printed again with its own tag
        EXPECT_EQ(pupils.out.find("\"key\""), std::string::npos);

        const SheetRun fromKeyCode = runKalemtasSheet({"--kod", keyCode, "--anahtar"});
        ASSERT_EQ(fromKeyCode.status, 0) << fromKeyCode.err;
        EXPECT_EQ(fromKeyCode.out.substr(fromKeyCode.out.find("\"key\"")),
                  sheet.out.substr(sheet.out.find("\"key\"")));
    }
    const TeacherKeyEnvironment teacher(teachers);
    const SheetRun again = runKalemtasSheet({"--kod", code, "--anahtar"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, sheet.out);
}

// A teacher's key mistyped in the environment is told, not taken for none.
TEST(SheetCodeOption, AMistypedTeacherKeyIsRefused) {
    std::string typed = TeacherKey::made().text();
    typed[0] = typed[0] == 'A' ? 'B' : 'A';
    ::setenv("KALEMTAS_OGRETMEN_ANAHTARI", typed.c_str(), 1);
    const SheetRun run = runKalemtasSheet(
        {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--cevap", "3"});
    ::unsetenv("KALEMTAS_OGRETMEN_ANAHTARI");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kalemtas-sheet: KALEMTAS_OGRETMEN_ANAHTARI: Öğretmen anahtarı yanlış "
                       "yazılmış: denetim karakterleri tutmuyor.\n");
}

} // namespace
