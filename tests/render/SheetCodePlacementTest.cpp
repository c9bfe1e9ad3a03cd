// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code as it is printed on the six templates and the side-by-side page, on the sheet
// and on its key: its ink touches no other ink of the page and lies where printers reach.
#include "render/Renderer.h"
#include "report/SheetFrame.h"
#include "support/PageInk.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double dotsPerInch = 200;

bool dark(QRgb pixel) {
    return qGray(pixel) < 200;
}

// Where the code's ink lies: the pixels where `coded` differs from `bare`.
struct CodeInk {
    QRect box;            // empty: no ink
    bool touches = false; // within `reach` pixels of the bare page's own ink
};

CodeInk codeInk(const QImage& coded, const QImage& bare, int reach) {
    CodeInk ink;
    for (int y = 0; y < coded.height(); ++y) {
        for (int x = 0; x < coded.width(); ++x) {
            if (coded.pixel(x, y) == bare.pixel(x, y)) {
                continue;
            }
            ink.box = ink.box.united(QRect(x, y, 1, 1));
            for (int dy = -reach; dy <= reach && !ink.touches; ++dy) {
                for (int dx = -reach; dx <= reach && !ink.touches; ++dx) {
                    const QPoint near(x + dx, y + dy);
                    ink.touches = bare.valid(near) && dark(bare.pixel(near));
                }
            }
        }
    }
    return ink;
}

report::Report withoutCode(report::Report page) {
    std::erase_if(page.cells, [](const report::Cell& cell) {
        return cell.name == frame_cells::SheetCode || cell.name == frame_cells::ClassSetPlace ||
               cell.name == frame_cells::ClassSetNumber;
    });
    return page;
}

double millimetres(int dots) {
    return dots / dotsPerInch * 25.4;
}

// The code, and the longest note a class set writes, on one page: its ink touches no other ink
// and stays 5 mm inside the paper, which every printer reaches.
void expectPlacedWell(const report::Report& page) {
    const QImage bare = report::renderPage(withoutCode(page), dotsPerInch);
    const int edge = static_cast<int>(5 / 25.4 * dotsPerInch);
    const QRect printable = bare.rect().adjusted(edge, edge, -edge, -edge);
    report::Report longest = page;
    setFooterNote(longest, "Kâğıt 60/60 · Kâğıt kodu: WWWW-WWWW-WWWW-WWWW-WWWW-WWWW");
    for (const report::Report& coded : {page, longest}) {
        SCOPED_TRACE(footerNoteOf(coded));
        const CodeInk ink = codeInk(report::renderPage(coded, dotsPerInch), bare, 2);
        ASSERT_FALSE(ink.box.isEmpty()) << "the code leaves no ink";
        EXPECT_FALSE(ink.touches) << "the code touches the page's ink";
        EXPECT_TRUE(printable.contains(ink.box)) << "the code is too near the paper's edge";
    }
    // A class set's place, large, beside the longest code: neither touches other ink, and
    // the place reads as the sheet's own text does.
    report::Report placed = withoutCode(page);
    setClassSetPlace(placed, "Kâğıt 60/60");
    const CodeInk place = codeInk(report::renderPage(placed, dotsPerInch), bare, 2);
    ASSERT_FALSE(place.box.isEmpty()) << "the place leaves no ink";
    EXPECT_FALSE(place.touches) << "the place touches the page's ink";
    EXPECT_TRUE(printable.contains(place.box)) << "the place is too near the paper's edge";
    // The number at least 8 pt bold: its digits and slash 2 mm high.
    EXPECT_GE(millimetres(place.box.height()), 2.0) << "the place is set too small";
    EXPECT_GE(placed.cell(frame_cells::ClassSetNumber).font.pixelSize, 11);
    EXPECT_TRUE(placed.cell(frame_cells::ClassSetNumber).font.bold);
    setFooterNote(placed, "Kâğıt kodu: WWWW-WWWW-WWWW-WWWW-WWWW-WWWW");
    const CodeInk both = codeInk(report::renderPage(placed, dotsPerInch), bare, 2);
    EXPECT_FALSE(both.touches) << "the place or the code touches the page's ink";
    report::Report codeOnly = withoutCode(page);
    setFooterNote(codeOnly, "Kâğıt kodu: WWWW-WWWW-WWWW-WWWW-WWWW-WWWW");
    const CodeInk codeAlone = codeInk(report::renderPage(codeOnly, dotsPerInch), bare, 0);
    EXPECT_LT(codeAlone.box.right() + 10, place.box.left()) << "the code runs into the place";
}

// A sheet and its key of every template and of the side-by-side page, with codes.
std::vector<report::Report> everyTemplatesPages() {
    const std::vector<std::vector<std::string>> cases = {
        {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldeli Toplama (Basit)"},
        {"tam-sayfa", "--islem", "Bölme", "--ozellik", "İleri seviye bölme (3-4-5. sınıf)",
         "--cevap", "9", "--cevap", "9", "--cevap", "evet"},
        {"yarim-sayfa", "--islem", "Çarpma", "--ozellik", "Eldesiz çarpma", "--cevap", "9"},
        {"yarim-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)"},
        {"kesirler", "--islem", "Bölme", "--tam-basit", "Tam Sayılı Kesir"},
        {"kesir-alistirmalari", "--islem", "Şekil Çizme", "--tam-basit", "Karışık"},
        {"sayi-alistirmalari", "--islem", "Sayı Okuma", "--basamak", "9", "--sutun", "Tek Sütun"},
        // A side-by-side page filled to its last row.
        {"yan-yana", "--tur", "101", "--sayi", "110", "--liste1", "9"},
    };
    std::vector<report::Report> pages;
    for (std::vector<std::string> options : cases) {
        SCOPED_TRACE(options.front() + " " + options[2]);
        options.insert(options.end(), {"--seed", "4", "--ogretmen", "Şükrü Çağlar Doğanoğlu",
                                       "--anahtar", "--format", "pdf", "--output", "k.pdf"});
        const SheetRun run = runKalemtasSheet(options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.pdfPages.size(), 2u);
        pages.insert(pages.end(), run.pdfPages.begin(), run.pdfPages.end());
    }
    return pages;
}

TEST(SheetCodePlacement, ClearOfAllOtherInkAndWhereEveryPrinterReachesOnEveryTemplate) {
    const std::vector<report::Report> pages = everyTemplatesPages();
    ASSERT_EQ(pages.size(), 16u);
    for (const report::Report& page : pages) {
        SCOPED_TRACE(page.title);
        ASSERT_TRUE(page.has(frame_cells::SheetCode));
        expectPlacedWell(page);
    }
}

// A long pupil's name on the pupil line of every sheet and key is drawn narrower rather than
// over the next cell: the gap before "Sınıfı:" (on a key, before where "Nu.:" stood) stays
// blank above the header ribbon.
TEST(SheetCodePlacement, ALongPupilNameKeepsClearOfTheNextCellOfThePupilLine) {
    const std::vector<report::Report> pages = everyTemplatesPages();
    ASSERT_EQ(pages.size(), 16u);
    for (report::Report page : pages) {
        SCOPED_TRACE(page.title);
        setPupilName(page, "Gülşen Nur Karaosmanoğlu Değirmencioğlu Yılmazer");
        const report::Cell& name = page.cell(frame_cells::PupilName);
        const bool key = name.text().starts_with("CEVAP");
        const double next =
            page.cell(key ? frame_cells::PupilNumber : frame_cells::PupilClass).box.left;
        const QImage image = report::renderPage(page, dotsPerInch);
        const std::optional<report::RectMm> gap =
            inkIn(image, page, {.left = next - 1.6, .top = 0, .width = 1.4, .height = 4.5});
        EXPECT_FALSE(gap) << "the name runs into the next cell at " << next;
    }
}

} // namespace
