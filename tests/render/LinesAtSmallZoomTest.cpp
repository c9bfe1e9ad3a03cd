// SPDX-License-Identifier: GPL-3.0-or-later
// The preview draws the page at 96 × zoom dots per inch: below 100 % a line one report pixel
// wide is thinner than a dot. Every fraction bar, column rule and division bar must still be
// inked along its whole length at the zooms the preview opens with and below.
#include "render/Renderer.h"
#include "support/SheetRun.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using report::Cell;
using report::CellKind;

struct Line {
    std::string cell;
    double left, top, right, bottom; // dots of the image: the band the line must ink
    bool horizontal;
};

// Where each line of the page lies in dots, widened by a dot on either side across it.
std::vector<Line> linesOf(const report::Report& page, double dotsPerInch) {
    const double dotsPerMm = dotsPerInch / 25.4;
    const double dotsPerPixel = dotsPerInch / 96;
    const auto x = [&](double mm) { return (page.page.marginLeft + mm) * dotsPerMm; };
    const auto y = [&](double mm) { return (page.page.marginTop + mm) * dotsPerMm; };
    std::vector<Line> lines;
    for (const Cell& cell : page.cells) {
        if (!cell.enabled) {
            continue;
        }
        const report::RectMm& box = cell.box;
        const double pen = cell.penWidth * dotsPerPixel + 1;
        if (cell.kind == CellKind::HorizontalLine) {
            const double middle = y(box.top + box.height / 2);
            lines.push_back(
                {cell.name, x(box.left), middle - pen, x(box.right()), middle + pen, true});
        }
        if (cell.kind == CellKind::RichText && cell.frame.bottom) {
            lines.push_back({cell.name, x(box.left), y(box.bottom()) - pen, x(box.right()),
                             y(box.bottom()) + 1, true});
        }
        if (cell.kind == CellKind::RichText && cell.frame.right) {
            lines.push_back({cell.name, x(box.right()) - pen, y(box.top), x(box.right()) + 1,
                             y(box.bottom()), false});
        }
    }
    return lines;
}

bool dark(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           qGray(image.pixel(x, y)) < 160;
}

// Whether every dot along the middle of the line (its ends left aside) has ink across it.
bool inkedAlong(const QImage& image, const Line& line) {
    const int from = int(std::ceil(line.horizontal ? line.left : line.top)) + 1;
    const int to = int(std::floor(line.horizontal ? line.right : line.bottom)) - 1;
    const int acrossFrom = int(std::floor(line.horizontal ? line.top : line.left));
    const int acrossTo = int(std::ceil(line.horizontal ? line.bottom : line.right));
    for (int along = from; along < to; ++along) {
        bool found = false;
        for (int across = acrossFrom; across <= acrossTo && !found; ++across) {
            found = line.horizontal ? dark(image, along, across) : dark(image, across, along);
        }
        if (!found) {
            return false;
        }
    }
    return from < to;
}

report::Report sheetPage(const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    for (const char* option : {"--seed", "5", "--format", "pdf", "--output", "x.pdf"}) {
        all.emplace_back(option);
    }
    const SheetRun run = runKalemtasSheet(all);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.pdfPages.empty() ? report::Report{} : run.pdfPages.front();
}

} // namespace

TEST(LinesAtSmallZoom, EveryBarAndRuleIsInkedAlongItsLength) {
    const struct {
        const char* sheet;
        std::vector<std::string> args;
    } sheets[] = {
        {"fractions",
         {"kesirler", "--islem", "Toplama", "--tam-basit", "Tam Sayılı Kesir", "--payda",
          "Paydaları Farklı"}},
        {"fraction exercises", {"kesir-alistirmalari", "--islem", "Tam Kesre Çevirme"}},
        {"A4 columns", {"tam-sayfa", "--islem", "Toplama", "--ozellik", "Eldesiz Toplama"}},
        {"A5 columns", {"yarim-sayfa", "--islem", "Çıkarma", "--ozellik", "Onluk bozarak çıkarma"}},
        {"A4 division", {"tam-sayfa", "--islem", "Bölme", "--ozellik", "Temel bölme (2-3. sınıf)"}},
        {"A5 division",
         {"yarim-sayfa", "--islem", "Bölme", "--ozellik", "İleri seviye bölme (3-4-5. sınıf)"}},
    };
    for (const auto& sheet : sheets) {
        const report::Report page = sheetPage(sheet.args);
        for (const double zoom : {0.25, 0.5, 0.57, 0.66, 0.75, 0.77, 0.9}) {
            SCOPED_TRACE(std::string(sheet.sheet) + " at " + std::to_string(zoom));
            const double dotsPerInch = 96 * zoom;
            const QImage image = report::renderPage(page, dotsPerInch);
            const std::vector<Line> lines = linesOf(page, dotsPerInch);
            EXPECT_GE(lines.size(), 26u);
            int missing = 0;
            for (const Line& line : lines) {
                if (!inkedAlong(image, line)) {
                    ADD_FAILURE() << line.cell << " is not inked along its length";
                    if (++missing == 3) {
                        break;
                    }
                }
            }
        }
    }
}
