// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction operation key page: every result stacked after its "=", in its own column's
// room, touching nothing of the sheet, with the sheet's page unchanged underneath.
#include "fraction/FractionOperationKeyPage.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionOperationKey.h"
#include "fraction/FractionOperationModel.h"
#include "fraction/FractionOperationPage.h"
#include "fraction/FractionOperationSheet.h"
#include "fraction/KeyPageChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets a sheet beside its key page and checks where the answers stand and what they say. Cells
// beyond the sheet's own count are taken as answers, held to the free space after their problem's
// "=", and, for prepared sheets, compared with the texts fractionOperationKey gives for the same
// table. roomOf measures that space from neighbouring cells of the key page, so the geometry
// checks follow the layout instead of repeating its numbers. Problem k owns cells 7k - 6 to 7k,
// the "=" last.
std::string cellName(int n) {
    return fractionOperationCellName(n);
}

// The room after problem k's "=": up to the column line, or the band's right edge, and down
// from the previous row's denominators (the header ribbon over the first row) to the next
// row's numerators (the footer ribbon under the last).
report::RectMm roomOf(const report::Report& page, int k) {
    // For k = 5 the "=" is cell 35. Its neighbours in the same column are two problems away: above
    // is cell 20, problem 3's second denominator, and below is cell 47, problem 7's second
    // numerator.
    const report::RectMm equals = page.cell(cellName(7 * k)).box;
    const double right = k % 2 == 1 ? page.cell("QRShape1").box.left : page.page.bandWidth;
    // Problems 1 and 2 have no row above and 25 and 26 none below, so k - 2 or k + 2 would leave
    // the range 1 to 26; the ribbons bound them there.
    const double top = k <= 2 ? page.cell(frame_cells::HeaderRibbon).box.bottom()
                              : page.cell(cellName(7 * (k - 2) - 1)).box.bottom();
    const double bottom = k >= 25 ? page.cell(frame_cells::FooterRibbon).box.top
                                  : page.cell(cellName(7 * (k + 2) - 2)).box.top;
    return {equals.right(), top, right - equals.right(), bottom - top};
}

void expectAnswersInTheirRooms(const report::Report& sheet, const report::Report& key) {
    // This relies on the key appending its answers after the sheet's cells. A key without answers
    // has nothing to check here and passes.
    for (std::size_t i = sheet.cells.size(); i < key.cells.size(); ++i) {
        const report::Cell& answer = key.cells[i];
        const int k = keycheck::problemOf(answer);
        EXPECT_TRUE(keycheck::inside(answer.box, roomOf(key, k))) << answer.name;
        for (const report::Cell& other : key.cells) {
            // The parts of one answer, the cell itself among them, are exempt; their placing
            // against each other is checked in expectTheKeysTexts. Answers to other problems are
            // not exempt.
            const bool ownAnswer = keycheck::isKeyCell(other) && keycheck::problemOf(other) == k;
            if (!ownAnswer && other.enabled && other.kind != report::CellKind::Ribbon) {
                EXPECT_FALSE(keycheck::overlap(answer.box, other.box))
                    << answer.name << " " << other.name;
            }
        }
    }
}

// The cells say the key's texts: a whole part before the fraction, no fraction for a whole
// number, and the fraction's bar on the numerator.
void expectTheKeysTexts(const report::Report& key, const FractionProblemTable& problems) {
    const auto entries = fractionOperationKey(problems);
    for (int k = 1; k <= fractionProblemCount; ++k) {
        const MixedNumberTexts& e = entries[static_cast<std::size_t>(k)];
        const std::string prefix = fractionOperationKeyPrefix(k);
        // Presence is compared both ways: a text without a cell fails, and so does a cell without
        // a text. The lookups below need these parts, hence ASSERT, which leaves only this helper
        // while the calling test goes on.
        ASSERT_EQ(key.has(prefix + "Whole"), !e.whole.empty()) << k;
        ASSERT_EQ(key.has(prefix + "Numerator"), !e.numerator.empty()) << k;
        ASSERT_EQ(key.has(prefix + "Denominator"), !e.denominator.empty()) << k;
        if (!e.whole.empty()) {
            EXPECT_EQ(key.cell(prefix + "Whole").text(), e.whole);
        }
        if (!e.numerator.empty()) {
            const report::Cell& numerator = key.cell(prefix + "Numerator");
            const report::Cell& denominator = key.cell(prefix + "Denominator");
            EXPECT_EQ(numerator.text(), e.numerator);
            EXPECT_EQ(denominator.text(), e.denominator);
            EXPECT_TRUE(numerator.frame.bottom);
            EXPECT_FALSE(denominator.frame.bottom);
            EXPECT_EQ(numerator.font.family, "Comic Sans MS");
            EXPECT_EQ(numerator.font.pixelSize, 16);
            // Equal left edges and widths let the bar on the numerator's bottom frame span the
            // whole denominator.
            EXPECT_DOUBLE_EQ(numerator.box.left, denominator.box.left);
            EXPECT_DOUBLE_EQ(numerator.box.width, denominator.box.width);
            if (!e.whole.empty()) {
                EXPECT_LE(key.cell(prefix + "Whole").box.right(), numerator.box.left);
            }
        }
    }
}

} // namespace

TEST(FractionOperationKeyPage, EveryGeneratorsResultsStandInTheirRooms) {
    for (const model::Case& c : model::cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.kind + " " + c.denominators);
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            FractionOperationSheet sheet;
            Random random;
            random.seed(seed);
            ScriptedDialogs dialogs;
            sheet.prepare({c.operation, c.kind, c.denominators}, dialogs, random);
            // The header is filled before the key is requested, so the comparison underneath
            // covers filled footer cells too.
            sheet.applyHeader("Ayşe Öğretmen", "05/03/2008");
            const std::vector<report::Report> keys = sheet.keyPages();
            ASSERT_EQ(keys.size(), 1u);
            keycheck::expectSheetUnderneath(sheet.page(), keys[0]);
            expectAnswersInTheirRooms(sheet.page(), keys[0]);
            expectTheKeysTexts(keys[0], sheet.problems());
        }
    }
}

TEST(FractionOperationKeyPage, WholeResultsAndZeroHaveNoFraction) {
    struct Case {
        FractionProblem problem;
        const char* whole;
        const char* numerator;
        const char* denominator;
    };
    // The fourth case is 2 1/3 x 3/4 = 7/3 x 3/4 = 7/4, written 1 and 3/4. The last is 4 5/6 ÷ 1/6
    // = 29/6 x 6 = 29, which leaves no fraction.
    const Case cases[] = {
        {{"1", "2", "", "+", "1", "2"}, "1", "", ""},
        {{"1", "2", "", "-", "1", "2"}, "0", "", ""},
        {{"1", "2", "", "÷", "1", "4"}, "2", "", ""},
        {{"1", "3", "2", "x", "3", "4"}, "1", "3", "4"},
        {{"1", "3", "", "+", "1", "6"}, "", "1", "2"},
        {{"5", "6", "4", "÷", "1", "6"}, "29", "", ""},
    };
    FractionProblemTable table{};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        table[i + 1] = cases[i].problem;
    }
    report::Report sheet = makeFractionOperationPage();
    fillFractionOperationCells(sheet, table);
    const report::Report key = fractionOperationKeyPage(sheet, table);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string prefix = fractionOperationKeyPrefix(int(i) + 1);
        SCOPED_TRACE(prefix);
        // A missing cell reads as "(none)", which keeps it apart from a cell that is there but
        // empty; an expected "" therefore demands that the cell be absent.
        const auto text = [&](const char* part) {
            return key.has(prefix + part) ? key.cell(prefix + part).text() : "(none)";
        };
        const auto expected = [](const char* t) { return *t ? std::string(t) : "(none)"; };
        EXPECT_EQ(text("Whole"), expected(cases[i].whole));
        EXPECT_EQ(text("Numerator"), expected(cases[i].numerator));
        EXPECT_EQ(text("Denominator"), expected(cases[i].denominator));
    }
    // Empty problems get no answer at all.
    EXPECT_FALSE(key.has(fractionOperationKeyPrefix(int(std::size(cases)) + 1) + "Whole"));
    expectAnswersInTheirRooms(sheet, key);
}

TEST(FractionOperationKeyPage, AnUnpreparedSheetsKeyIsItsMarkedPage) {
    const FractionOperationSheet sheet;
    const std::vector<report::Report> keys = sheet.keyPages();
    ASSERT_EQ(keys.size(), 1u);
    // Equal counts mean that no answer cell was added for the empty problems.
    EXPECT_EQ(keys[0].cells.size(), sheet.page().cells.size());
    keycheck::expectSheetUnderneath(sheet.page(), keys[0]);
}
