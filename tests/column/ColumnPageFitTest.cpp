// SPDX-License-Identifier: GPL-3.0-or-later
// The column and division sheets as drawn: sheets whose problems stand apart are drawn exactly
// as their templates; where numbers or rules would run into the next problem, rules end under
// the units and numbers keep their right edge, drawn smaller.
#include "column/ColumnPageFit.h"
#include "column/ColumnSheet.h"
#include "column/ColumnTemplates.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares the finished page of a sheet with its filled template. For one page size, kind, list of
// answers and seed, prepare() builds a sheet and hands back two reports of the same problems: the
// page from pages() and the template as the Fill method returns it. The first test demands that
// the two agree cell by cell where nothing collides. The second takes additions with long rules,
// measures the drawn page in pixels and uses the filled template as the reference for the numbers'
// right edges.
struct Prepared {
    report::Report drawn;
    report::Report designed;
};

// The sheet is local, so both reports leave inside Prepared and outlive it. Dialogs and generator
// are made afresh from the arguments, so two calls with the same arguments can be compared. The
// name "Bölme" selects the division filler; any other operation is filled as a column sheet.
Prepared prepare(ColumnPage page, const std::string& operation, const std::string& kind,
                 std::vector<std::string> answers, std::uint32_t seed) {
    ColumnSheet sheet(page);
    ScriptedDialogs dialogs(std::move(answers));
    Random random;
    random.seed(seed);
    sheet.prepare({operation, kind}, dialogs, random);
    return {sheet.pages().front(),
            operation == "Bölme" ? sheet.FillDivisionSheet() : sheet.FillColumnSheet()};
}

void expectSameCells(const report::Report& drawn, const report::Report& designed) {
    // The sizes must match before one index is used on both lists. A failed ASSERT leaves this
    // helper alone, so the calling test goes on with its next seed.
    ASSERT_EQ(drawn.cells.size(), designed.cells.size());
    for (std::size_t i = 0; i < drawn.cells.size(); ++i) {
        const report::Cell& a = drawn.cells[i];
        const report::Cell& b = designed.cells[i];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.lines, b.lines);
        EXPECT_EQ(a.font.pixelSize, b.font.pixelSize);
        EXPECT_DOUBLE_EQ(a.box.left, b.box.left);
        EXPECT_DOUBLE_EQ(a.box.width, b.box.width);
    }
}

const char* pageName(ColumnPage page) {
    return page == ColumnPage::Full ? "A4" : "A5";
}

} // namespace

TEST(ColumnPageFit, SheetsWhoseProblemsStandApartAreDrawnAsDesigned) {
    const struct {
        ColumnPage page;
        const char* operation;
        const char* kind;
        std::vector<std::string> answers;
    } cases[] = {
        {ColumnPage::Full, "Toplama", "Eldesiz Toplama", {"4"}},
        {ColumnPage::Full, "Toplama", "Eldeli sayılarla karışık", {"5"}},
        {ColumnPage::Full, "Çarpma", "Çok basamaklı sayılarla eldeli", {"5", "4"}},
        {ColumnPage::Full, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"6", "2", "evet"}},
        {ColumnPage::Full, "Bölme", "Temel bölme (2-3. sınıf)", {"9", "9", "evet"}},
        {ColumnPage::Half, "Toplama", "Tek Basamaklı Sayılarla", {"9", "evet"}},
        {ColumnPage::Half, "Toplama", "Eldeli sayılarla karışık", {"7"}},
        {ColumnPage::Half, "Çıkarma", "Onluk bozarak çıkarma", {"7"}},
        {ColumnPage::Half, "Çarpma", "Tek basamaklı sayı ile eldeli", {"7", "9"}},
        {ColumnPage::Half, "Bölme", "İleri seviye bölme (3-4-5. sınıf)", {"5", "3", "evet"}},
        {ColumnPage::Half, "Bölme", "Temel bölme (2-3. sınıf)", {"9", "9", "hayır"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(pageName(c.page)) + " " + c.kind + " " + c.answers.front());
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            // prepare() takes the answers by value and moves from its own copy, so c.answers is
            // still whole for the next seed.
            const Prepared sheet = prepare(c.page, c.operation, c.kind, c.answers, seed);
            expectSameCells(sheet.drawn, sheet.designed);
        }
    }
}

TEST(ColumnPageFit, LongRulesEndUnderTheUnitsAndNumbersKeepTheirRightEdge) {
    const struct {
        ColumnPage page;
        const char* kind;
        const char* digits;
        double ruleWidthPixels; // as drawn
        int largestFont;        // pixels, at most
    } cases[] = {
        // Addition rules of 90 and 100 px on a 90 px pitch: as long as every column has room
        // for, a gap after the column to the left.
        {ColumnPage::Half, "Eldeli sayılarla karışık", "8", 90 - columnGapPixels, 16},
        {ColumnPage::Half, "Eldeli sayılarla karışık", "9", 90 - columnGapPixels, 14},
        {ColumnPage::Half, "Eldesiz Toplama", "9", 90 - columnGapPixels, 14},
        // A rule of 82 px on a 150 px pitch only meets the sign and the lower number.
        {ColumnPage::Full, "Eldeli sayılarla karışık", "6", 82, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(pageName(c.page)) + " " + c.kind + " " + c.digits);
        const Prepared prepared = prepare(c.page, "Toplama", c.kind, {c.digits}, 4);
        for (int k = 1; k <= columnProblemCount; ++k) {
            const report::Cell& rule = prepared.drawn.cell(column_cells::rule(k));
            const report::Cell& sign = prepared.drawn.cell(column_cells::sign(k));
            const double rightEdge = columnRightEdgePixels(c.page, k);
            // Boxes are in millimetres and the expectations in pixels, hence the division by
            // mmPerPixel here and for the width.
            EXPECT_NEAR(rule.box.right() / report::mmPerPixel, rightEdge, 0.01) << k;
            EXPECT_NEAR(rule.box.width / report::mmPerPixel, c.ruleWidthPixels, 0.01) << k;
            EXPECT_DOUBLE_EQ(sign.box.left, rule.box.left) << k;
            for (const std::string& name : {column_cells::upper(k), column_cells::lower(k)}) {
                const report::Cell& number = prepared.drawn.cell(name);
                // A right edge that moved would take the units out of line with the end of the
                // rule checked above.
                EXPECT_DOUBLE_EQ(number.box.right(), prepared.designed.cell(name).box.right());
                // The templates use 21 px on A4 and 16 px on A5. Limits of 20 and 14 therefore
                // prove that the numbers shrank, while 16 for eight digits on A5 also accepts the
                // template's own size.
                EXPECT_LE(number.font.pixelSize, c.largestFont) << name;
                // Upper number 1 is the reference, so a single number at a size of its own fails
                // even when it stays below the limit.
                EXPECT_EQ(number.font.pixelSize,
                          prepared.drawn.cell(column_cells::upper(1)).font.pixelSize)
                    << "one size for the whole sheet";
            }
        }
    }
}
