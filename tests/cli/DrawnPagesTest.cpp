// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF run's pages kept as drawings: the same pages, in the same order and on the same
// paper, as the program hands its PDF file; nothing kept from a run that fails.
#include "cli/DrawnPages.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What one run inside the test process leaves behind: its exit status, its standard error and the
// pages it kept.
struct DrawnRun {
    int status = 0;
    std::string err;
    std::vector<report::PageDrawing> pages;
};

// Calls cli::run directly, with a page keeper in place of the PDF file. The program's name is put
// in front because cli::run expects it as the first word, and the list is a copy so the caller's
// words stay as they were.
DrawnRun runDrawn(std::vector<std::string> args) {
    args.insert(args.begin(), "kalemtas-sheet");
    DrawnRun run;
    std::FILE* out = std::tmpfile();
    // The run gets a duplicate descriptor, so closing it leaves the stream's own descriptor for
    // fclose.
    const int descriptor = ::dup(::fileno(out));
    std::ostringstream err;
    // The string argument is ignored, so the name after --output plays no part here. The keeper
    // holds a reference to run.pages, which must outlive it.
    run.status = cli::run(args, descriptor, err, [&](const std::string&) {
        return std::make_unique<cli::DrawnPages>(run.pages);
    });
    // F_GETFD gives -1 for a descriptor that is no longer open, so it is closed here only if the
    // run has not done so already.
    if (::fcntl(descriptor, F_GETFD) != -1) {
        ::close(descriptor);
    }
    std::fclose(out);
    run.err = err.str();
    return run;
}

// One name for each page, in page order, so a single comparison checks the number of pages, their
// order and their paper.
std::vector<std::string> papersOf(const std::vector<report::PageDrawing>& pages) {
    std::vector<std::string> papers;
    for (const report::PageDrawing& page : pages) {
        papers.push_back(cli::paperName(page));
    }
    return papers;
}

// The date and seed are fixed because each case is run twice and both runs must give the same
// pages.
const std::vector<std::string> pdfWords = {"--format", "pdf",        "--output", "a.pdf",
                                           "--tarih",  "01/02/2026", "--seed",   "7"};

struct PagesCase {
    // Becomes the end of the test's name, so it may hold only letters and digits and must differ
    // between cases.
    const char* name;
    std::vector<std::string> words;
    std::vector<std::string> papers;
};

// googletest finds this through the parameter's type, so it has to stay in the same namespace as
// PagesCase. Without it, failures would print the raw bytes of the case.
void PrintTo(const PagesCase& run, std::ostream* out) {
    *out << run.name;
}

class DrawnPagesTest : public testing::TestWithParam<PagesCase> {};

// The same words go through the command and through the page keeper. The pages of the written PDF
// are then drawn here, and each drawing must give the same JSON as the kept one.
TEST_P(DrawnPagesTest, KeepsThePagesThatThePdfWouldHold) {
    std::vector<std::string> words = GetParam().words;
    words.insert(words.end(), pdfWords.begin(), pdfWords.end());
    const SheetRun written = runKalemtasSheet(words);
    const DrawnRun drawn = runDrawn(words);
    ASSERT_EQ(written.status, 0) << written.err;
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(papersOf(drawn.pages), GetParam().papers);
    // Asserted because the loop below uses one index for both lists.
    ASSERT_EQ(drawn.pages.size(), written.pdfPages.size());
    for (std::size_t i = 0; i < drawn.pages.size(); ++i) {
        EXPECT_EQ(report::jsonOfDrawing(drawn.pages[i]),
                  report::jsonOfDrawing(report::drawPage(written.pdfPages[i])))
            << "page " << i + 1;
    }
}

const std::vector<std::string> addition = {"tam-sayfa",       "--islem", "Toplama", "--ozellik",
                                           "Eldesiz Toplama", "--cevap", "3"};

std::vector<std::string> with(std::vector<std::string> words,
                              const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The expected papers follow from the options: 3 sheets with --anahtar give 3 + 3 = 6 pages, a
// half-page sheet with its key gives 2 A5 pages, and --kopya 2 gives 2 pages.
INSTANTIATE_TEST_SUITE_P(
    Runs, DrawnPagesTest,
    testing::Values(PagesCase{.name = "OneA4Sheet", .words = addition, .papers = {"A4"}},
                    PagesCase{.name = "ClassSetThenItsKeys",
                              .words = with(addition, {"--sheets", "3", "--anahtar"}),
                              .papers = {"A4", "A4", "A4", "A4", "A4", "A4"}},
                    PagesCase{.name = "HalfPageSheetAndKey",
                              .words = {"yarim-sayfa", "--islem", "Toplama", "--ozellik",
                                        "Eldesiz Toplama", "--cevap", "3", "--anahtar"},
                              .papers = {"A5", "A5"}},
                    PagesCase{
                        .name = "NumberSheetCopies",
                        .words = {"sayi-alistirmalari", "--islem", "Sayı Yazma", "--kopya", "2"},
                        .papers = {"A4", "A4"}}),
    [](const testing::TestParamInfo<PagesCase>& run) { return std::string(run.param.name); });

// "abc" passes the command line and fails as an answer, hence status 1 rather than 2.
TEST(DrawnPages, KeepsNothingOfARunThatFails) {
    const DrawnRun bad =
        runDrawn({"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--cevap",
                  "abc", "--format", "pdf", "--output", "a.pdf"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.pages.empty());
    EXPECT_EQ(bad.err, "kalemtas-sheet: 'abc' is not a valid integer value\n");
}

TEST(DrawnPages, NamesTheTwoPapersAndGivesAnyOtherSize) {
    EXPECT_EQ(cli::paperName({.width = 210, .height = 297, .items = {}}), "A4");
    EXPECT_EQ(cli::paperName({.width = 148, .height = 210, .items = {}}), "A5");
    // Width comes first, so A4 turned on its side is not called A4 and is given by its
    // measurements.
    EXPECT_EQ(cli::paperName({.width = 297, .height = 210, .items = {}}), "297x210mm");
}

// The order of calls is the test: commit throws while there is no page, passes once one has been
// added, and abandon throws in its turn. The caller's list is looked at only after that, and must
// be empty.
TEST(DrawnPages, CommitsNoRunWithoutPages) {
    std::vector<report::PageDrawing> kept;
    cli::DrawnPages pages(kept);
    EXPECT_THROW(pages.commit(), KalemtasError);
    pages.add(report::Report{});
    EXPECT_NO_THROW(pages.commit());
    EXPECT_THROW(pages.abandon("durdu"), KalemtasError);
    EXPECT_TRUE(kept.empty());
}

} // namespace
