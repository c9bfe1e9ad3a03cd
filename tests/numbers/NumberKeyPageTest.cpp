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

struct Prepared {
    NumberSheet sheet;
    report::Report page;
    report::Report key;
};

Prepared prepare(const std::string& kind, const std::string& digits, const std::string& columns,
                 std::uint32_t seed, const std::string& copies = "1") {
    NumberSheet sheet;
    Random random;
    random.seed(seed);
    ScriptedDialogs dialogs;
    sheet.prepare({.kind = kind, .digitCount = digits, .columns = columns, .copies = copies},
                  dialogs, random);
    sheet.applyHeader("Ayşe Öğretmen", "05/03/2008");
    const std::vector<report::Report> keys = sheet.keyPages();
    EXPECT_EQ(keys.size(), 1u) << "one key, whatever the copies";
    return {sheet, sheet.pages().at(0), keys.at(0)};
}

// The answer's text as the key page shows it: its lines after the item and under it.
std::string shownAnswer(const report::Report& key, bool left, int row) {
    std::string text;
    for (const std::string& name :
         {number_key_cells::answer(left, row), number_key_cells::continuation(left, row)}) {
        if (!key.has(name)) {
            continue;
        }
        for (const std::string& line : key.cell(name).lines) {
            if (!text.empty()) {
                text += ' ';
            }
            text += line;
        }
    }
    return text;
}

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

double rowBottom(const report::Report& page, int row) {
    return row < rowCount ? number_template::rowTop(row + 1)
                          : page.cell(frame_cells::FooterRibbon).box.top;
}

} // namespace

TEST(NumberKeyPage, EveryKindKeepsThePrintedPageAndItsAnswersMeetNothing) {
    forEverySheet([](const Prepared& p, const std::string&) {
        key_check::expectSheetUnderKey(p.page, p.key);
        key_check::expectKeyInkApart(p.key);
    });
}

TEST(NumberKeyPage, EachItemShowsItsAnswerAndAnEmptyItemNone) {
    forEverySheet([](const Prepared& p, const std::string& kind) {
        const std::string title = p.page.cell(number_template::TitleCell).text();
        EXPECT_EQ(p.key.cell(number_template::TitleCell).text(), title);
        for (const bool left : {true, false}) {
            for (int row = 1; row <= rowCount; ++row) {
                SCOPED_TRACE((left ? "left " : "right ") + std::to_string(row));
                const auto at = static_cast<std::size_t>(row);
                const std::string& item = left ? p.sheet.LeftItems[at] : p.sheet.RightItems[at];
                const std::string answer = numberItemAnswer(kind, title, bareItemText(item));
                EXPECT_EQ(shownAnswer(p.key, left, row), answer);
            }
        }
    });
}

TEST(NumberKeyPage, AnswersStayInTheirRowAndColumn) {
    int smallest = number_template::itemFontPixels;
    forEverySheet([&](const Prepared& p, const std::string&) {
        for (const key_check::Ink& ink : key_check::inkOf(p.key)) {
            for (const bool left : {true, false}) {
                for (int row = 1; row <= rowCount; ++row) {
                    if (ink.name != number_key_cells::answer(left, row) &&
                        ink.name != number_key_cells::continuation(left, row)) {
                        continue;
                    }
                    SCOPED_TRACE(ink.name);
                    smallest = std::min(smallest, p.key.cell(ink.name).font.pixelSize);
                    // A comparison's sign may stand a pixel or two above its row's top.
                    EXPECT_GE(ink.box.top, number_template::rowTop(row) - 1);
                    EXPECT_LE(ink.box.bottom(), rowBottom(p.key, row));
                    const report::Cell& right = p.key.cell(number_template::rightCellName(row));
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
    // Even the words of nine-digit numbers in two columns stay readable.
    EXPECT_GE(smallest, 6);
}

TEST(NumberKeyPage, AComparisonSignStandsOverTheDotsBetweenItsNumbers) {
    const Prepared p = prepare("Karşılaştırma", "4", TwoColumns, 5);
    for (int row = 1; row <= rowCount; ++row) {
        SCOPED_TRACE(row);
        const report::Cell& item = p.key.cell(number_template::leftCellName(row));
        const report::Cell& sign = p.key.cell(number_key_cells::answer(true, row));
        const std::string& text = item.lines.at(0);
        const int size = item.font.pixelSize;
        const double dotsLeft =
            item.box.left +
            arial::textWidth(text.substr(0, text.find(".....")), size) * report::mmPerPixel;
        const double dotsWidth = arial::textWidth(".....", size) * report::mmPerPixel;
        EXPECT_NEAR(sign.box.left, dotsLeft, 1e-6);
        EXPECT_NEAR(sign.box.width, dotsWidth, 1e-6);
        EXPECT_EQ(sign.align, report::Align::Center);
        EXPECT_EQ(sign.font.pixelSize, size);
    }
}

TEST(NumberKeyPage, OneColumnLeavesTheRightColumnWithoutAnswers) {
    const Prepared p = prepare("Sayı Okuma", "5", OneColumn, 3, "3");
    for (int row = 1; row <= rowCount; ++row) {
        EXPECT_TRUE(p.key.has(number_key_cells::answer(true, row)));
        EXPECT_FALSE(p.key.has(number_key_cells::answer(false, row)));
        EXPECT_FALSE(p.key.has(number_key_cells::continuation(false, row)));
    }
}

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
    ASSERT_FALSE(key_check::keyCells(before).empty());
    EXPECT_ANY_THROW(sheet.prepare({.kind = "Sayı Yuvarlama", .digitCount = "1"}, dialogs, random));
    const report::Report after = sheet.keyPages().at(0);
    ASSERT_EQ(after.cells.size(), before.cells.size());
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        EXPECT_EQ(after.cells[i].name, before.cells[i].name);
        EXPECT_EQ(after.cells[i].lines, before.cells[i].lines) << before.cells[i].name;
    }
}
