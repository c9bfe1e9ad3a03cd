// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side sheet as it is printed: with the font the pages are drawn in, every
// problem line and its number fit the room the layout gave them, for the longest lines of
// every kind in every column count, so that no line reaches the next column.
#include "render/ReportFonts.h"
#include "sidebyside/SideBySideKinds.h"
#include "sidebyside/TextSheetPage.h"
#include "support/SheetRun.h"

#include <QString>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The widest of the cell's lines as drawn.
double drawnWidthMm(const report::Cell& cell) {
    const report::ResolvedFont& font = report::resolveFont(cell.font);
    double widest = 0;
    for (const std::string& line : cell.lines) {
        widest = std::max(widest, font.metrics.horizontalAdvance(QString::fromStdString(line)));
    }
    return widest * report::mmPerPixel;
}

// kalemtas-sheet's options for the kind's longest lines: the last item of every list shown.
std::vector<std::string> longestOptions(const SideBySideKind& kind, const std::string& columns) {
    std::vector<std::string> options = {"yan-yana", "--tur",    std::to_string(kind.code),
                                        "--sayi",   "120",      "--seed",
                                        "17",       "--format", "pdf",
                                        "--output", "x.pdf",    "--sutunlar",
                                        columns};
    if (kind.list1.shown) {
        options.insert(options.end(), {"--liste1", kind.list1.items.back()});
    }
    if (kind.list2.shown) {
        options.insert(options.end(), {"--liste2", kind.list2.items.back()});
    }
    if (kind.check.shown) {
        options.emplace_back("--kutu");
    }
    return options;
}

} // namespace

TEST(TextSheetFits, EveryLineAndNumberFitsItsRoomInTheDrawnFont) {
    std::size_t checked = 0;
    for (const SideBySideKind& kind : sideBySideKinds()) {
        for (const char* columns : {"3", "4", "5"}) {
            const SheetRun run = runKalemtasSheet(longestOptions(kind, columns));
            ASSERT_EQ(run.status, 0) << kind.code << " " << run.err;
            const double columnWidth = run.pdfPages[0].page.bandWidth / std::stoi(columns);
            for (const report::Report& page : run.pdfPages) {
                for (int i = 0; page.has(text_sheet::lineCellName(i)); ++i) {
                    const report::Cell& line = page.cell(text_sheet::lineCellName(i));
                    const report::Cell& number = page.cell(text_sheet::numberCellName(i));
                    const std::string what =
                        std::to_string(kind.code) + " in " + columns + ": " + line.text();
                    EXPECT_LE(drawnWidthMm(line), line.box.width + 0.05) << what;
                    EXPECT_LE(drawnWidthMm(number), number.box.width + 0.05) << what;
                    ++checked;
                    const int column = static_cast<int>(number.box.left / columnWidth + 1e-9);
                    EXPECT_LE(line.box.right(),
                              columnWidth * (column + 1) - text_sheet::columnGap + 1e-9)
                        << what;
                }
            }
        }
    }
    EXPECT_EQ(checked, sideBySideKinds().size() * 3 * 120);
}
