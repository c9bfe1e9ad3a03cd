// SPDX-License-Identifier: GPL-3.0-or-later
// The number key page drawn: the answers' ink never lies on the sheet's own ink.
#include "common/ColumnCount.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "numbers/NumberKey.h"
#include "numbers/NumberKeyPage.h"
#include "numbers/NumberSheet.h"
#include "render/Renderer.h"
#include "report/SheetFrame.h"
#include "support/KeyTextInk.h"
#include "support/PageInk.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

// All cases draw from the same seed, so a failure comes back with the same items. The sheet's page
// and its key are rendered at the same 150, which keeps the two images pixel for pixel comparable.
TEST(NumberKeyPageRender, AnswersInkNothingOfTheSheet) {
    struct Case {
        const char* kind;
        const char* digits;
        const char* columns;
    };
    const Case cases[] = {
        {"Sayı Okuma", "9", TwoColumns},     {"Sayı Okuma", "9", OneColumn},
        {"Sayı Yazma", "9", TwoColumns},     {"Karşılaştırma", "9", TwoColumns},
        {"Sıralama", "9", TwoColumns},       {"Tek ve Çift Sayılar", "9", TwoColumns},
        {"Sayı Yuvarlama", "9", TwoColumns}, {"Sayı Okuma", "3", TwoColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.digits + " " + c.columns);
        NumberSheet sheet;
        Random random;
        random.seed(11);
        ScriptedDialogs dialogs;
        sheet.prepare({.kind = c.kind, .digitCount = c.digits, .columns = c.columns}, dialogs,
                      random);
        const report::Report page = sheet.pages().at(0);
        const report::Report key = sheet.keyPages().at(0);
        // The images are compared only when the first key page holds the answer of left row 1. A
        // case without that cell ends here with nothing rendered.
        if (key.has(number_key_cells::answer(true, 1))) {
            EXPECT_EQ(
                keyInkOnSheetInk(report::renderPage(page, 150), report::renderPage(key, 150), page),
                0);
        }
    }
}

// Undoes the wrapping of a cell, with one blank for each line break. The blank depends on whether
// text is still empty and not on the line's index, so {"", "a", "b"} gives "a b" without a leading
// blank.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

// The widest items of every kind: every answer inked whole, at least 8 pt, clear of the
// footer, on the sheet's page or, where it has no room there, on a further page; a
// comparison's sign stands clear above the dots.
TEST(NumberKeyPageRender, EveryAnswerWholeAndReadable) {
    const char* kinds[] = {"Sayı Okuma", "Sayı Yazma",          "Karşılaştırma",
                           "Sıralama",   "Tek ve Çift Sayılar", "Sayı Yuvarlama"};
    for (const char* kind : kinds) {
        for (const char* columns : {TwoColumns, OneColumn}) {
            SCOPED_TRACE(std::string(kind) + " " + columns);
            NumberSheet sheet;
            Random random;
            random.seed(11);
            ScriptedDialogs dialogs;
            sheet.prepare({.kind = kind, .digitCount = "9", .columns = columns}, dialogs, random);
            const std::vector<report::Report> keys = sheet.keyPages();
            // Counts answers over all the key pages of one sheet. The total is compared at the end
            // with a count worked out from the items, so an answer dropped between pages shows up
            // even if every drawn one is well placed.
            int answers = 0;
            for (const report::Report& key : keys) {
                EXPECT_THAT(key_ink::cutKeyTexts(key), testing::IsEmpty());
                EXPECT_THAT(key_ink::keyTextsOffPaper(key), testing::IsEmpty());
                EXPECT_GE(key_ink::smallestKeyText(key), key_ink::eightPoint);
                const double footer = key.cell(frame_cells::FooterRibbon).box.top;
                for (const report::Cell& cell : key.cells) {
                    // The key also carries the sheet's own cells, which are not measured here.
                    if (!key_ink::isKeyText(cell)) {
                        continue;
                    }
                    // A cell whose name ends in 'b' is measured like the others but adds nothing
                    // to the count, so that the total stays one for each answered item.
                    answers += cell.name.back() == 'b' ? 0 : 1;
                    const auto ink = key_ink::inkOfCell(cell, key);
                    // An assertion and not an expectation, because the ink is dereferenced just
                    // below.
                    ASSERT_TRUE(ink) << cell.name;
                    EXPECT_LE(ink->bottom(), footer - 0.5) << cell.name;
                    if (std::string(kind) == "Karşılaştırma") {
                        // Takes the row from the first digit in the cell's name. stoi stops at the
                        // first character that is not a digit, so a name such as KeyLeft12b would
                        // give 12.
                        const int row =
                            std::stoi(cell.name.substr(cell.name.find_first_of("0123456789")));
                        const bool left = cell.name.rfind("KeyLeft", 0) == 0;
                        const report::Cell& item =
                            key.cell(left ? number_template::leftCellName(row)
                                          : number_template::rightCellName(row));
                        const auto itemInk = key_ink::inkOfCell(item, key);
                        ASSERT_TRUE(itemInk);
                        // The dots are the item's lowest ink but for none: its figures stand
                        // on the same baseline, so the sign's ink ends above the dots' tops.
                        const double dotsTop =
                            itemInk->bottom() - 0.11 * item.font.pixelSize * report::mmPerPixel;
                        // Vertical positions grow downwards, so a positive difference is free
                        // space between the sign and the dots under it. In a 19 pixel font the
                        // dots are taken as 0.11 * 19 = 2.09 pixels tall.
                        EXPECT_GE(dotsTop - ink->bottom(), 1.0) << cell.name;
                    }
                }
            }
            const report::Report page = sheet.pages().at(0);
            // The expected count comes from the sheet's page and not from the key. An item with an
            // empty answer, such as five even numbers where the odd ones are asked for, adds 0.
            int expected = 0;
            for (int row = 1; row <= number_template::rowCount; ++row) {
                for (const std::string& name :
                     {number_template::leftCellName(row), number_template::rightCellName(row)}) {
                    // The printed cell may hold its text on several lines, so they are joined
                    // before the item's number is taken off.
                    expected += numberItemAnswer(kind, page.cell(number_template::TitleCell).text(),
                                                 bareItemText(joined(page.cell(name).lines)))
                                        .empty()
                                    ? 0
                                    : 1;
                }
            }
            EXPECT_EQ(answers, expected);
        }
    }
}
