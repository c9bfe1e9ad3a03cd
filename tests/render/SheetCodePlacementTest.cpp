// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet code as it is printed on the six templates and the side-by-side page, on the sheet
// and on its key: its ink lies below all the other ink of the page, with white between them,
// and inside the paper.
#include "render/Renderer.h"
#include "report/SheetFrame.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double dotsPerInch = 200;

struct InkRows {
    int top = -1; // -1: no ink
    int bottom = -1;
    int right = -1;
};

bool dark(QRgb pixel) {
    return qGray(pixel) < 200;
}

// The rows and the rightmost column where `image` has ink, or where it differs from `other`.
InkRows inkRows(const QImage& image, const QImage* other = nullptr) {
    InkRows rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool ink =
                other ? image.pixel(x, y) != other->pixel(x, y) : dark(image.pixel(x, y));
            if (ink) {
                rows.top = rows.top < 0 ? y : rows.top;
                rows.bottom = y;
                rows.right = std::max(rows.right, x);
            }
        }
    }
    return rows;
}

report::Report withoutCode(report::Report page) {
    std::erase_if(page.cells,
                  [](const report::Cell& cell) { return cell.name == frame_cells::SheetCode; });
    return page;
}

TEST(SheetCodePlacement, BelowAllOtherInkAndInsideThePaperOnEveryTemplate) {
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
    for (std::vector<std::string> options : cases) {
        SCOPED_TRACE(options.front() + " " + options[2]);
        options.insert(options.end(), {"--seed", "4", "--ogretmen", "Şükrü Çağlar Doğanoğlu",
                                       "--anahtar", "--format", "pdf", "--output", "k.pdf"});
        const SheetRun run = runKalemtasSheet(options);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.pdfPages.size(), 2u);
        for (const report::Report& page : run.pdfPages) {
            ASSERT_TRUE(page.has(frame_cells::SheetCode));
            const QImage coded = report::renderPage(page, dotsPerInch);
            const QImage bare = report::renderPage(withoutCode(page), dotsPerInch);
            const InkRows code = inkRows(coded, &bare);
            const InkRows rest = inkRows(bare);
            ASSERT_GE(code.top, 0) << "the code leaves no ink";
            EXPECT_LT(rest.bottom + 1, code.top) << "the code touches the ink above it";
            EXPECT_LT(code.bottom, coded.height() - 1) << "the code runs off the paper";
            EXPECT_LT(code.right, coded.width() - 1) << "the code runs off the paper";
        }
    }
}

} // namespace
