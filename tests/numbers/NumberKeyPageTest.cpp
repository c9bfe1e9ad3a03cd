// SPDX-License-Identifier: GPL-3.0-or-later
// The number sheet's answer key page: the printed page as it is, each item's answer beside it
// in the key's ink, within its own row and column, meeting no other ink.
#include "numbers/NumberKeyPage.h"
#include "common/ColumnCount.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "numbers/ArialMetrics.h"
#include "numbers/NumberKey.h"
#include "numbers/NumberKinds.h"
#include "numbers/NumberSheet.h"
#include "support/KeyPageCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using number_template::rowCount;

// One prepared sheet with the pages taken from it. The sheet is kept for its item texts, which the
// tests use to work out the expected answers; key is a copy of the first entry of keys.
struct Prepared {
    NumberSheet sheet;
    report::Report page;
    report::Report key; // the sheet's page with the answers that fit there
    std::vector<report::Report> keys;
};

// Draws a sheet from the seed and takes its pages. With several copies only the first page is kept
// in page, and at(0) throws if there is none.
Prepared prepare(const std::string& kind, const std::string& digits, const std::string& columns,
                 std::uint32_t seed, const std::string& copies = "1") {
    NumberSheet sheet;
    Random random;
    random.seed(seed);
    ScriptedDialogs dialogs;
    sheet.prepare({.kind = kind, .digitCount = digits, .columns = columns, .copies = copies},
                  dialogs, random);
    // The header is set before any page is taken, so page and keys both come from the sheet in the
    // same state and can be compared cell by cell.
    sheet.applyHeader("Ayşe Öğretmen", "05/03/2008");
    const std::vector<report::Report> keys = sheet.keyPages();
    return {sheet, sheet.pages().at(0), keys.at(0), keys};
}

// Appends the cell's lines to the given text with single blanks between them. Because the text is
// passed in, a second cell can carry on where the first one stopped: "bir" and a cell with the
// line "milyon" give "bir milyon".
std::string joinedLines(const report::Cell& cell, std::string text = {}) {
    for (const std::string& line : cell.lines) {
        if (!text.empty()) {
            text += ' ';
        }
        text += line;
    }
    return text;
}

// The answer's text as the key shows it: its lines after the item and under it, or on a
// further page after the item's number.
std::string shownAnswer(const std::vector<report::Report>& keys, bool left, int row) {
    std::string text;
    for (const std::string& name :
         {number_key_cells::answer(left, row), number_key_cells::continuation(left, row)}) {
        // Either cell may be missing: a short answer needs no continuation, and an answer without
        // room here has neither. The order of the two names is the reading order.
        if (keys.front().has(name)) {
            text = joinedLines(keys.front().cell(name), text);
        }
    }
    // Further pages are searched only while nothing has been found. An item without an answer runs
    // through all of them and gives an empty text, which is what the callers expect for it.
    for (std::size_t i = 1; i < keys.size() && text.empty(); ++i) {
        if (keys[i].has(number_key_cells::answer(left, row))) {
            const std::string numbered =
                joinedLines(keys[i].cell(number_key_cells::answer(left, row)));
            // The right column continues the numbering of the left, so with 24 rows the answer of
            // right row 1 begins with "25-) ".
            const std::string number = std::to_string(left ? row : row + rowCount) + "-) ";
            EXPECT_EQ(numbered.rfind(number, 0), 0u) << numbered;
            // The number is cut off by its length, leaving the bare answer in the form that
            // numberItemAnswer gives.
            text = numbered.substr(number.size());
        }
    }
    return text;
}

// Calls check with a fresh sheet for each kind, digit count, column choice and seed. That is 4 * 2
// * 2 = 16 sheets for a kind, and 12 for rounding, which skips one digit. The trace names the
// combination, since a failure inside the check would not show it.
template <typename Check> void forEverySheet(Check check) {
    for (const auto& kind : numberKinds()) {
        for (const char* digits : {"1", "3", "6", "9"}) {
            for (const char* columns : {TwoColumns, OneColumn}) {
                if (kind.name == "Sayı Yuvarlama" && std::string(digits) == "1") {
                    continue; // refused: rounding needs three digits at least
                }
                for (std::uint32_t seed = 1; seed <= 2; ++seed) {
                    SCOPED_TRACE(std::string(kind.name) + ", " + digits + " digits, " + columns +
                                 ", seed " + std::to_string(seed));
                    check(prepare(std::string(kind.name), digits, columns, seed),
                          std::string(kind.name));
                }
            }
        }
    }
}

// The lower limit for a row's ink. The last row has no row after it, so the top of the footer
// ribbon takes that place; without this case rowTop would be asked for a row past the end.
double rowBottom(const report::Report& page, int row) {
    return row < rowCount ? number_template::rowTop(row + 1)
                          : page.cell(frame_cells::FooterRibbon).box.top;
}

} // namespace

// Only the first key page is compared with the printed page, as further pages do not repeat it.
// The check for ink that meets other ink runs on each key page.
TEST(NumberKeyPage, EveryKindKeepsThePrintedPageAndItsAnswersMeetNothing) {
    forEverySheet([](const Prepared& p, const std::string&) {
        key_check::expectSheetUnderKey(p.page, p.key);
        for (const report::Report& key : p.keys) {
            key_check::expectKeyInkApart(key);
        }
    });
}

TEST(NumberKeyPage, EachItemShowsItsAnswerAndAnEmptyItemNone) {
    forEverySheet([](const Prepared& p, const std::string& kind) {
        // The title is needed for the answer: for ordering and parity items it alone says which
        // direction or which parity was drawn.
        const std::string title = p.page.cell(number_template::TitleCell).text();
        EXPECT_EQ(p.key.cell(number_template::TitleCell).text(), title);
        for (const bool left : {true, false}) {
            for (int row = 1; row <= rowCount; ++row) {
                SCOPED_TRACE((left ? "left " : "right ") + std::to_string(row));
                // The item lists are indexed by the row number itself, so the first item is at
                // index 1.
                const auto at = static_cast<std::size_t>(row);
                const std::string& item = left ? p.sheet.LeftItems[at] : p.sheet.RightItems[at];
                const std::string answer = numberItemAnswer(kind, title, bareItemText(item));
                // For an empty item both sides must be empty, so this line also catches an answer
                // shown where there is no item.
                EXPECT_EQ(shownAnswer(p.keys, left, row), answer);
            }
        }
    });
}

TEST(NumberKeyPage, AnswersStayInTheirRowAndColumn) {
    // Keeps the smallest font size over all the sheets, starting from the full item size, and is
    // tested once after the loop. At 96 pixels an inch 8 pt is 10.67 pixels, so 11 is the smallest
    // whole size that reaches it.
    int smallest = number_template::itemFontPixels;
    forEverySheet([&](const Prepared& p, const std::string&) {
        for (const key_check::Ink& ink : key_check::inkOf(p.key)) {
            for (const bool left : {true, false}) {
                for (int row = 1; row <= rowCount; ++row) {
                    // Finds the row and column of a piece of ink by trying every cell name. Ink of
                    // the sheet's own cells matches none and is passed over.
                    if (ink.name != number_key_cells::answer(left, row) &&
                        ink.name != number_key_cells::continuation(left, row)) {
                        continue;
                    }
                    SCOPED_TRACE(ink.name);
                    smallest = std::min(smallest, p.key.cell(ink.name).font.pixelSize);
                    // A comparison's sign may stand a little above its row's top, in the gap
                    // between the rows.
                    EXPECT_GE(ink.box.top, number_template::rowTop(row) - 2);
                    EXPECT_LE(ink.box.bottom(), rowBottom(p.key, row));
                    const report::Cell& right = p.key.cell(number_template::rightCellName(row));
                    // A left answer must stop before the right column only if that row has an item
                    // there. Beside an empty right cell it may run on to the edge of the band.
                    if (left && !right.text().empty()) {
                        EXPECT_LE(ink.box.right(), right.box.left) << "before the right column";
                    } else {
                        EXPECT_LE(ink.box.right(), p.key.page.bandWidth);
                    }
                    const report::Cell& item =
                        p.key.cell(left ? number_template::leftCellName(row)
                                        : number_template::rightCellName(row));
                    EXPECT_GE(ink.box.left, item.box.left);
                }
            }
        }
    });
    // Every answer is set at 8 pt at the least.
    EXPECT_GE(smallest, 11);
}

// Works out where the dots lie from the measured width of the text before them and expects the
// middle of the sign over the middle of the dots.
TEST(NumberKeyPage, AComparisonSignStandsOverTheDotsBetweenItsNumbers) {
    const Prepared p = prepare("Karşılaştırma", "4", TwoColumns, 5);
    for (int row = 1; row <= rowCount; ++row) {
        SCOPED_TRACE(row);
        const report::Cell& item = p.key.cell(number_template::leftCellName(row));
        const report::Cell& sign = p.key.cell(number_key_cells::answer(true, row));
        const std::string& text = item.lines.at(0);
        const int size = item.font.pixelSize;
        // The text before the dots includes the item's number and first figure. Widths are
        // measured in pixels while boxes are in millimetres, hence the factor.
        const double dotsLeft =
            item.box.left +
            arial::textWidth(text.substr(0, text.find(".....")), size) * report::mmPerPixel;
        const double dotsWidth = arial::textWidth(".....", size) * report::mmPerPixel;
        const double signWidth = arial::textWidth(sign.text(), size) * report::mmPerPixel;
        EXPECT_NEAR(sign.box.left + signWidth / 2, dotsLeft + dotsWidth / 2, 1e-6);
        // The sign's width above was measured at the item's font size, so the centring holds only
        // if the sign is set at that same size.
        EXPECT_EQ(sign.font.pixelSize, size);
    }
}

// Three copies are asked for, and the first key page must still have an answer in each left row
// and neither an answer nor a continuation on the right.
TEST(NumberKeyPage, OneColumnLeavesTheRightColumnWithoutAnswers) {
    const Prepared p = prepare("Sayı Okuma", "5", OneColumn, 3, "3");
    for (int row = 1; row <= rowCount; ++row) {
        EXPECT_TRUE(p.key.has(number_key_cells::answer(true, row)));
        EXPECT_FALSE(p.key.has(number_key_cells::answer(false, row)));
        EXPECT_FALSE(p.key.has(number_key_cells::continuation(false, row)));
    }
}

// An empty kind is accepted and does not throw; the key page is still made, but without a single
// cell in the key's ink.
TEST(NumberKeyPage, WithoutAKindOnlyTheNumberingAndNoAnswers) {
    const Prepared p = prepare("", "3", TwoColumns, 1);
    EXPECT_TRUE(key_check::keyCells(p.key).empty());
}

// A refused preparation leaves the last sheet on the page, and its key with it.
TEST(NumberKeyPage, ARefusedPreparationKeepsTheKeyOfTheSheetShown) {
    NumberSheet sheet;
    Random random;
    random.seed(4);
    ScriptedDialogs dialogs;
    sheet.prepare({.kind = "Sayı Yuvarlama", .digitCount = "5"}, dialogs, random);
    const report::Report before = sheet.keyPages().at(0);
    // Without this a key that was empty both before and after would pass the comparison below.
    ASSERT_FALSE(key_check::keyCells(before).empty());
    EXPECT_ANY_THROW(sheet.prepare({.kind = "Sayı Yuvarlama", .digitCount = "1"}, dialogs, random));
    const report::Report after = sheet.keyPages().at(0);
    // The loop reads both lists by the same index, so their sizes must agree before it starts.
    ASSERT_EQ(after.cells.size(), before.cells.size());
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        EXPECT_EQ(after.cells[i].name, before.cells[i].name);
        EXPECT_EQ(after.cells[i].lines, before.cells[i].lines) << before.cells[i].name;
    }
}
