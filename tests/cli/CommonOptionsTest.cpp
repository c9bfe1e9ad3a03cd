// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet's options that name no window: the version and the usage text.
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <string>
#include <vector>

namespace {

// The version stands first and ends the run, whatever follows it.
TEST(VersionOption, PrintsTheProgramAndItsVersionAndSucceeds) {
    // What follows --version would otherwise matter: --help asks for another text, and "Yok" is
    // not one of the operations on offer.
    const std::vector<std::vector<std::string>> cases = {
        {"--version"},
        {"--version", "--help"},
        {"--version", "tam-sayfa", "--islem", "Yok"},
    };
    for (const auto& args : cases) {
        // The first word is the same in every case, so the second one labels the failure. The
        // one-word case has no args[1] to read.
        SCOPED_TRACE(args.size() > 1 ? args[1] : "alone");
        const SheetRun r = runKalemtasSheet(args);
        EXPECT_EQ(r.status, 0);
        // The first line is compared with its line end. If there were no line end, find would give
        // npos, adding 1 would wrap to 0, and the empty string would fail the comparison.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "kalemtas-sheet 2.06\n");
        EXPECT_NE(r.out.find("\nCopyright (C) "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\nLisans GPLv3+: "), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.pdfPath.empty());
    }
}

// The search for the option starts at the heading, so a mention of --version further up does not
// count. The heading must be asserted first, because a search starting at npos finds nothing and
// would blame the wrong thing.
TEST(UsageText, ListsTheVersionAmongTheCommonOptions) {
    const SheetRun r = runKalemtasSheet({"--help"});
    ASSERT_EQ(r.status, 0);
    const auto common = r.out.find("\nOrtak seçenekler:\n");
    ASSERT_NE(common, std::string::npos);
    EXPECT_NE(r.out.find("\n  --version ", common), std::string::npos) << r.out;
}

} // namespace

namespace {

// A complete command that answers the one question its preparation asks. The seed is fixed so that
// separate runs can be compared byte for byte, and without --output the sheet arrives on standard
// output.
const std::vector<std::string> columnSheet = {"tam-sayfa", "--islem",         "Toplama",
                                              "--ozellik", "Eldesiz Toplama", "--cevap",
                                              "3",         "--seed",          "7"};

// The first list is taken by value, so the shared command stays unchanged for the next test. The
// additions go last, which matters for cases that end in "--" or in an option lacking its value.
std::vector<std::string> withOptions(std::vector<std::string> args,
                                     const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The words are read as getopt_long reads them: "--" ends the options, "-o" is --output, and
// an option that takes a text takes the next word whatever it starts with.
TEST(CommandLine, ReadsTheWordsAsGetoptLongDoes) {
    const SheetRun plain = runKalemtasSheet(columnSheet);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // A closing "--" with nothing after it changes nothing; the refusals below cover a word that
    // does follow it.
    EXPECT_EQ(runKalemtasSheet(withOptions(columnSheet, {"--"})).out, plain.out);

    // Here --help is the text of --ogretmen, so a sheet is made and the words appear in its
    // teacher cell.
    const SheetRun named = runKalemtasSheet(withOptions(columnSheet, {"--ogretmen", "--help"}));
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_NE(named.out.find("\"teacherCell\":\"Hazırlayan: --help\""), std::string::npos)
        << named.out;
    // Status 1 shows that "-h" reached the preparation as an answer and failed there. Read as an
    // option, it would have printed the usage text with status 0.
    const SheetRun answered = runKalemtasSheet({"tam-sayfa", "--islem", "Toplama", "--ozellik",
                                                "Eldesiz Toplama", "--cevap", "-h", "--seed", "7"});
    EXPECT_EQ(answered.status, 1) << answered.err;
    EXPECT_NE(answered.err.find("'-h'"), std::string::npos) << answered.err;

    // Where "-h" stands as an option it wins over a missing operation, an unknown one and a --kod
    // run. The first list spells out its type because the element type is deduced from it.
    for (const std::vector<std::string>& help : {std::vector<std::string>{"tam-sayfa", "-h"},
                                                 {"tam-sayfa", "--islem", "Yok", "-h"},
                                                 {"--kod", "AAAA", "-h"}}) {
        const SheetRun r = runKalemtasSheet(help);
        EXPECT_EQ(r.status, 0) << r.err;
        // With 0 as the last position to try, rfind can match only at the very start, so this is a
        // test for a prefix.
        EXPECT_EQ(r.out.rfind("Kullanım: kalemtas-sheet", 0), 0u) << r.out;
    }
}

TEST(CommandLine, ShortOutputOptionWritesTheSameFile) {
    // Each spelling writes to its own file, so one run cannot hide the other's failure to write.
    const auto folder = std::filesystem::temp_directory_path();
    const std::string apart = (folder / "short-output-apart.json").string();
    const std::string joined = (folder / "short-output-joined.json").string();
    const SheetRun spaced = runKalemtasSheet(withOptions(columnSheet, {"-o", apart}));
    const SheetRun glued = runKalemtasSheet(withOptions(columnSheet, {"-o" + joined}));
    ASSERT_EQ(spaced.status, 0) << spaced.err;
    ASSERT_EQ(glued.status, 0) << glued.err;
    EXPECT_EQ(spaced.out, "");
    // Binary mode keeps line ends as they were written. A file that cannot be opened reads as an
    // empty string, which then differs from the printed sheet.
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    EXPECT_EQ(read(apart), runKalemtasSheet(columnSheet).out);
    EXPECT_EQ(read(joined), read(apart));
    std::filesystem::remove(apart);
    std::filesystem::remove(joined);
}

// Every refusal is one line with exit status 2, and nothing is written.
TEST(CommandLine, RefusalsNameTheMistakeInOneShortLine) {
    // Far longer than the 1000-byte limit checked below, so a message that repeated the value
    // whole would fail. The expected messages hold its first 40 characters and an ellipsis.
    const std::string longValue(131000, 'x');
    struct Case {
        std::vector<std::string> args;
        // A fragment to be found anywhere in standard error, not the whole line.
        std::string message;
    };
    const std::vector<Case> cases = {
        {withOptions(columnSheet, {"--", "fazla"}), "'fazla': pencerenin adından sonra"},
        {withOptions(columnSheet, {"--output", ""}), "--output: dosya adı boş"},
        {withOptions(columnSheet, {"--output="}), "--output: dosya adı boş"},
        {withOptions(columnSheet, {"--renk"}),
         "\"--output\", \"--anahtar\", \"--kodsuz\", \"--islem\", \"--ozellik\""},
        {{"yan-yana", "--tur", longValue}, "verilen: '" + std::string(40, 'x') + "…'"},
        {withOptions(columnSheet, {"--seed", longValue}),
         "verilen: '" + std::string(40, 'x') + "…'"},
        {withOptions(columnSheet, {longValue}), "'" + std::string(40, 'x') + "…'"},
        {{"tam-sayfa", "--islem", longValue}, "verilen: '" + std::string(40, 'x') + "…'"},
        {{"--kod", "AAAA", longValue}, "'" + std::string(40, 'x') + "…' verildi"},
    };
    for (const Case& c : cases) {
        const SheetRun r = runKalemtasSheet(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "");
        // Failure output is cut to 300 bytes, since a message that wrongly held the long value
        // would flood the log.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 300);
        EXPECT_LT(r.err.size(), 1000u);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 300);
    }
}

// Answers that no question asked for are named, and the sheet is made all the same.
TEST(CommandLine, UnusedAnswersAreNamedBesideTheSheet) {
    const SheetRun plain = runKalemtasSheet(columnSheet);
    // The preparation asks one question and takes "3", which leaves "9" and "evet" over. The
    // notice goes to standard error so that the sheet on standard output stays identical.
    const SheetRun extra =
        runKalemtasSheet(withOptions(columnSheet, {"--cevap", "9", "--cevap", "evet"}));
    ASSERT_EQ(extra.status, 0) << extra.err;
    EXPECT_EQ(extra.out, plain.out);
    EXPECT_EQ(plain.err, "");
    EXPECT_EQ(extra.err,
              "kalemtas-sheet: kullanılmayan --cevap yanıtları: \"9\", \"evet\" (hazırlık 1 soru "
              "sordu)\n");
    // One answer is enough for a set of 3 sheets and none is left over, so no notice appears.
    const SheetRun set = runKalemtasSheet(withOptions(columnSheet, {"--sheets", "3"}));
    EXPECT_EQ(set.err, "");
}

} // namespace
