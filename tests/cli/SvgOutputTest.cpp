// SPDX-License-Identifier: GPL-3.0-or-later
// --format svg writes the pages that --format pdf would, drawn in one SVG document one under
// another, through the same file writer as JSON and text: to standard output or --output, with
// the same refusals and messages.
#include "cli/SvgPages.h"
#include "drawing/PageDrawing.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Takes args by value and returns the extended copy, so one base list can serve the PDF, SVG and
// JSON runs of a test without the options of one run leaking into the next.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The document that the pages of a PDF run make.
std::string documentOf(const std::vector<report::Report>& pages) {
    // The pages are collected apart from the document's start, because the start needs the
    // greatest width and the total height, which are known only after the loop.
    std::string pagesText;
    double width = 0;
    double top = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const report::PageDrawing drawing = report::drawPage(pages[i]);
        // top is where this page begins, below the earlier pages and their gaps; pages are
        // numbered from 1.
        pagesText += report::svgPageInDocument(drawing, top, int(i + 1));
        width = std::max(width, drawing.width);
        top += drawing.height + cli::svgPageGap;
    }
    // The loop adds a gap after the last page too, so one is taken off again. An empty list would
    // leave a height of minus one gap, which is why the tests assert the page count before they
    // call this.
    return report::svgDocumentStart(width, top - cli::svgPageGap) + pagesText +
           report::svgDocumentEnd();
}

// The search resumes one character after each hit, so overlapping occurrences count as well.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// Opened as binary so that the bytes can be compared with captured standard output without any
// line-end translation. A file that cannot be opened reads as an empty string.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Gives each test a fresh folder under the system's temporary folder. The process id in its name
// keeps test processes that run at the same time from writing into, or removing, each other's
// files.
class SvgOutput : public testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("kalemtas-svg-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    // GoogleTest calls this after a failed ASSERT as well, so a test may stop half-way without
    // leaving its files behind.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

// Runs the same arguments once as PDF and once as SVG. The pages recorded from the PDF run are
// drawn again through documentOf(), and the SVG output must equal that text byte for byte, so both
// formats have to get the same pages in the same order.
TEST_F(SvgOutput, ThePagesOfThePdfOneUnderAnother) {
    const std::vector<std::string> options = {"--seed", "7", "--tarih", "05/03/2008"};
    const struct {
        std::vector<std::string> args;
        std::size_t pages;
        // The height is the pages plus a 5 mm gap between neighbours: two pages of 297 give 2 *
        // 297 + 5 = 599, and three sheets with three keys give 6 * 297 + 5 * 5 = 1807. A single
        // page has no gap.
        const char* size; // the document's, in mm
    } cases[] = {
        // A class set: the sheets, then their keys.
        {{"kesirler", "--islem", "Toplama", "--tam-basit", "Basit Kesir", "--payda",
          "Paydaları Eşit", "--sheets", "3", "--anahtar"},
         6,
         "width=\"210mm\" height=\"1807mm\""},
        {{"yarim-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama", "--cevap", "3"},
         1,
         "width=\"148mm\" height=\"210mm\""},
        {{"sayi-alistirmalari", "--islem", "Sayı Okuma", "--kopya", "2"},
         2,
         "width=\"210mm\" height=\"599mm\""},
        {{"yan-yana", "--tur", "101", "--sayi", "20", "--liste1", "2", "--sutunlar", "4",
          "--anahtar"},
         2,
         "width=\"210mm\" height=\"599mm\""},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> args = with(c.args, options);
        SCOPED_TRACE(args.front() + " " + args[2]);
        const SheetRun pdf = runKalemtasSheet(with(args, {"--format", "pdf", "-o", "x.pdf"}));
        ASSERT_EQ(pdf.status, 0) << pdf.err;
        // Checked before the comparison, so that a run with too few pages cannot agree with an
        // equally short SVG.
        ASSERT_EQ(pdf.pdfPages.size(), c.pages);
        const SheetRun svg = runKalemtasSheet(with(args, {"--format", "svg"}));
        ASSERT_EQ(svg.status, 0) << svg.err;
        EXPECT_EQ(svg.err, "");
        EXPECT_TRUE(svg.pdfPath.empty()) << "the PDF module was asked for";
        EXPECT_EQ(svg.out, documentOf(pdf.pdfPages));
        // One svg element encloses the document and each page has its own inside it, hence one
        // more than the pages.
        EXPECT_EQ(count(svg.out, "<svg "), c.pages + 1);
        EXPECT_NE(svg.out.find(c.size), std::string::npos) << svg.out.substr(0, 200);
    }
}

// A first run as JSON supplies the code; the sheet is then asked for by that code alone, as PDF
// and as SVG, and the two must agree as they do for a window's own options.
TEST_F(SvgOutput, ASheetCodeGivesItsPagesToo) {
    const SheetRun json =
        runKalemtasSheet({"tam-sayfa", "--islem", "Çıkarma", "--ozellik", "Onluk bozarak çıkarma",
                          "--cevap", "4", "--seed", "5", "--tarih", "05/03/2008", "--anahtar"});
    ASSERT_EQ(json.status, 0) << json.err;
    // The 11 skips the searched text itself, "keyCode":" with its quotes and colon, so at is the
    // first character of the code. The code then runs up to the next quote.
    const std::size_t at = json.out.find("\"keyCode\":\"") + 11;
    const std::string keyCode = json.out.substr(at, json.out.find('"', at) - at);
    // Window, operation, answers and seed are not repeated here: they have to come from the code.
    // Only the answer key and the date are given again.
    const std::vector<std::string> args = {"--kod", keyCode, "--anahtar", "--tarih", "05/03/2008"};
    const SheetRun pdf = runKalemtasSheet(with(args, {"--format", "pdf", "-o", "x.pdf"}));
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    ASSERT_EQ(pdf.pdfPages.size(), 2u);
    const SheetRun svg = runKalemtasSheet(with(args, {"--format", "svg"}));
    ASSERT_EQ(svg.status, 0) << svg.err;
    EXPECT_EQ(svg.out, documentOf(pdf.pdfPages));
}

// Compares three ways of writing one sheet: to a file, to "-", and to paths that cannot be
// written. The fixed seed makes the runs comparable.
TEST_F(SvgOutput, AnOutputFileIsWrittenWholeAndABadOneIsRefusedAsForJson) {
    const std::vector<std::string> args = {"kesir-alistirmalari",
                                           "--islem",
                                           "Şekil Çizme",
                                           "--tam-basit",
                                           "Karışık",
                                           "--seed",
                                           "3",
                                           "--anahtar"};
    const std::filesystem::path path = folder_ / "sheet.svg";
    {
        // The old text must be gone afterwards: a writer that appended would make the file differ
        // from standard output below. The inner block closes this stream before the command opens
        // the same path.
        std::ofstream earlier(path);
        earlier << "an earlier file";
    }
    const SheetRun written = runKalemtasSheet(with(args, {"--format", "svg", "-o", path}));
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    const SheetRun shown = runKalemtasSheet(with(args, {"--format", "svg", "-o", "-"}));
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(fileText(path), shown.out);
    // With a start position of 0, rfind can match only at the very beginning, so this tests a
    // prefix.
    EXPECT_EQ(shown.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg", 0), 0u);

    // The first path lies in a folder that does not exist; the second is itself a folder.
    for (const std::filesystem::path& bad : {folder_ / "none" / "sheet.svg", folder_}) {
        SCOPED_TRACE(bad.string());
        const SheetRun svg = runKalemtasSheet(with(args, {"--format", "svg", "-o", bad}));
        const SheetRun json = runKalemtasSheet(with(args, {"--format", "json", "-o", bad}));
        EXPECT_EQ(svg.status, 1);
        // The JSON run serves as the reference, so the wording of the message is not fixed here,
        // only that both formats share it and that it names the path.
        EXPECT_EQ(svg.err, json.err);
        EXPECT_NE(svg.err.find(bad.string()), std::string::npos) << svg.err;
        EXPECT_EQ(svg.out, "");
    }
    // A refused path must not leave its missing parent folder created.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "none"));
}

// The same arguments are accepted for SVG and refused for JSON, with status 2 as for other usage
// errors and a message that names both page formats.
TEST_F(SvgOutput, TheColumnsOfATextSheetAreForItsPagesAlone) {
    const std::vector<std::string> args = {"yan-yana", "--tur", "101",        "--sayi", "20",
                                           "--liste1", "2",     "--sutunlar", "3"};
    EXPECT_EQ(runKalemtasSheet(with(args, {"--format", "svg"})).status, 0);
    const SheetRun json = runKalemtasSheet(with(args, {"--format", "json"}));
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.err,
              "kalemtas-sheet: --sutunlar yalnızca --format pdf ya da svg ile kullanılır\n");
}

} // namespace
