// SPDX-License-Identifier: GPL-3.0-or-later
// The printable text sheet: pages for a count, columns filled top to bottom and left to right,
// numbering across pages, the frame's header, the key's ink, the default column count, the
// limit past which no page is laid out, and that no line of any kind reaches the next column.
#include "sidebyside/TextSheetPage.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "numbers/ArialMetrics.h"
#include "report/SheetFrame.h"
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/TextSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace text_sheet;

// Lays lists of lines out as pages and inspects the resulting cells: how many there are, where
// they stand, what they say and at what size. The TextSheetPage tests call free functions such as
// layOutPages and defaultColumns, while most TextSheet tests fill a sheet object first and then
// ask it for pages and key pages. Cells are looked up by an index that restarts at 0 on each page,
// so loops run until a page has no such cell. Column positions are checked against bandWidth, in
// millimetres, divided by the column count: five columns are 37.994 wide each.
constexpr double bandWidth = 189.97;

// Each text carries its own position, so a cell that reads "100+1=" is known to hold the hundredth
// line. A count of 0 gives an empty list.
std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        lines.push_back(std::to_string(i) + "+1=");
    }
    return lines;
}

// The teacher is left empty on purpose of the header test, which expects an empty teacher cell for
// it.
const PageTexts texts{.title = "Eldesiz toplama işlemi",
                      .teacher = "",
                      .date = "05/03/2008",
                      .documentTitle = "Yan Yana - Eldesiz toplama işlemi - 05/03/2008"};

// The inputs that give a kind its longest lines: the last item of every list shown.
SideBySideInputs longestInputs(const SideBySideKind& kind, const std::string& count) {
    // Lists the kind doesn't show stay empty; a shown list must have at least one item, because
    // back() is called on it.
    SideBySideInputs inputs{.count = count, .list1 = "", .list2 = "", .checked = true};
    if (kind.list1.shown) {
        inputs.list1 = kind.list1.items.back();
    }
    if (kind.list2.shown) {
        inputs.list2 = kind.list2.items.back();
    }
    return inputs;
}

// Every piece of every line cell fits its box, and the box stays within its column.
void expectLinesInsideTheirColumns(const std::vector<report::Report>& pages, int columns,
                                   const std::string& what) {
    const double width = bandWidth / columns;
    for (const report::Report& page : pages) {
        for (int i = 0; page.has(lineCellName(i)); ++i) {
            const report::Cell& cell = page.cell(lineCellName(i));
            const report::Cell& number = page.cell(numberCellName(i));
            // The column is worked out from the number's left edge. The small addition keeps an
            // edge that lies on a column boundary from being cut down to the column before it, as
            // when rounding turns a quotient of 1 into 0.9999999999.
            const int column = static_cast<int>(number.box.left / width + 1e-9);
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_LT(column, columns) << what;
            for (const std::string& piece : cell.lines) {
                // Measured at the cell's own font size, so a line that was set smaller is judged
                // by the size it is drawn in.
                EXPECT_LE(report::pixelsToMm(lineWidthPx(piece, cell.font.pixelSize)),
                          cell.box.width + 1e-9)
                    << what << " " << piece;
            }
            // The box must also leave columnGap free at the right, so that neighbouring columns
            // don't touch.
            EXPECT_LE(cell.box.right(), width * (column + 1) - columnGap + 1e-9) << what;
            EXPECT_LE(cell.box.bottom(), lastRowBottom + 1) << what;
            EXPECT_GE(cell.font.pixelSize, 1) << what;
            EXPECT_LE(report::pixelsToMm(lineWidthPx(number.text(), number.font.pixelSize)),
                      number.box.width + 1e-9)
                << what << " " << number.text();
            EXPECT_LE(number.box.right(), cell.box.left) << what;
            // Only lines in the same column are compared; the first line of a column stands above
            // the last one of the column before. The test for i > 0 comes first so that no cell
            // with index -1 is asked for. The boxes may overlap by up to 1 mm.
            if (i > 0 && page.cell(numberCellName(i - 1)).box.left == number.box.left) {
                EXPECT_GE(cell.box.top, page.cell(lineCellName(i - 1)).box.bottom() - 1) << what;
            }
        }
    }
}

} // namespace

TEST(TextSheetPage, PagesHoldAsManyLinesAsTheirColumnsAndRows) {
    // The page counts below rest on this number: 22 rows make 66 lines in three columns, 88 in
    // four and 110 in five.
    ASSERT_EQ(rowsPerColumn(), 22);
    struct Case {
        int count;
        int columns;
        std::size_t pages;
    };
    // Pages are the count divided by the lines per page, rounded up: 5000 / 110 = 45.45 gives 46,
    // and 5000 / 66 = 75.76 gives 76. The pairs such as 66 and 67 sit on both sides of a full
    // page. A count of 0 still gives one page, with the frame but no lines.
    const Case cases[] = {
        {.count = 0, .columns = 3, .pages = 1},     {.count = 1, .columns = 3, .pages = 1},
        {.count = 66, .columns = 3, .pages = 1},    {.count = 67, .columns = 3, .pages = 2},
        {.count = 88, .columns = 4, .pages = 1},    {.count = 89, .columns = 4, .pages = 2},
        {.count = 110, .columns = 5, .pages = 1},   {.count = 111, .columns = 5, .pages = 2},
        {.count = 5000, .columns = 5, .pages = 46}, {.count = 5000, .columns = 3, .pages = 76},
    };
    for (const Case& c : cases) {
        const auto pages = layOutPages(numberedLines(c.count), c.columns, texts, Role::Sheet);
        ASSERT_EQ(pages.size(), c.pages) << c.count << " in " << c.columns;
        int lines = 0;
        for (const auto& page : pages) {
            for (int i = 0; page.has(lineCellName(i)); ++i) {
                ++lines;
            }
        }
        // Summed over the pages, which shows that no line is dropped or placed twice at a page
        // break.
        EXPECT_EQ(lines, c.count) << c.count << " in " << c.columns;
    }
}

TEST(TextSheetPage, ColumnsFillTopToBottomThenLeftToRightAndNumbersGoOnAcrossPages) {
    // Four columns of 22 rows take 88 lines, so the second page gets the remaining 12, in cells 0
    // to 11.
    const auto pages = layOutPages(numberedLines(100), 4, texts, Role::Sheet);
    ASSERT_EQ(pages.size(), 2u);
    const report::Report& first = pages[0];
    const int rows = rowsPerColumn();
    for (int i = 1; i < rows; ++i) {
        EXPECT_EQ(first.cell(lineCellName(i)).box.left, first.cell(lineCellName(0)).box.left);
        EXPECT_GT(first.cell(lineCellName(i)).box.top, first.cell(lineCellName(i - 1)).box.top);
    }
    for (int column = 1; column < 4; ++column) {
        // The cells that head the later columns are 22, 44 and 66. They must stand level with cell
        // 0, each a quarter of the band, 47.4925 mm, further right.
        const report::Cell& top = first.cell(lineCellName(column * rows));
        EXPECT_DOUBLE_EQ(top.box.top, first.cell(lineCellName(0)).box.top) << column;
        EXPECT_NEAR(top.box.left - first.cell(lineCellName(0)).box.left, column * bandWidth / 4,
                    1e-9);
    }
    EXPECT_EQ(first.cell(numberCellName(0)).text(), "1)");
    EXPECT_EQ(first.cell(lineCellName(0)).text(), "1+1=");
    EXPECT_EQ(first.cell(numberCellName(87)).text(), "88)");
    EXPECT_FALSE(first.has(lineCellName(88)));
    // The cell index starts again at 0 on the second page while the printed number goes on from
    // 88.
    EXPECT_EQ(pages[1].cell(numberCellName(0)).text(), "89)");
    EXPECT_EQ(pages[1].cell(lineCellName(11)).text(), "100+1=");
    EXPECT_FALSE(pages[1].has(lineCellName(12)));
}

TEST(TextSheetPage, EveryPageCarriesTheFrameTheTitleAndTheDate) {
    // One full page of 66 lines and one with only 4, so the frame is checked on a partly filled
    // page too.
    const auto pages = layOutPages(numberedLines(70), 3, texts, Role::Sheet);
    ASSERT_EQ(pages.size(), 2u);
    // The teacher and date cells are named differently from template to template, so their names
    // are looked up for the template these pages use.
    const HeaderCellNames names = headerCellNames(TemplateKind::A4Column);
    for (const auto& page : pages) {
        EXPECT_EQ(page.page.paperWidth, 210);
        EXPECT_EQ(page.page.paperHeight, 297);
        EXPECT_EQ(page.cell(TitleCell).text(), "Eldesiz toplama işlemi");
        EXPECT_EQ(page.cell(frame_cells::PupilName).text(), "Adı Soyadı:");
        EXPECT_TRUE(page.cell(frame_cells::PupilClass).enabled);
        EXPECT_EQ(page.cell(names.teacher).text(), "");
        EXPECT_EQ(page.cell(names.date).text(), "05/03/2008");
        EXPECT_EQ(page.title, texts.documentTitle);
        EXPECT_EQ(page.cell(lineCellName(0)).color, report::black);
        // The problems stay between the header ribbon and the footer ribbon.
        EXPECT_GT(page.cell(lineCellName(0)).box.top,
                  page.cell(frame_cells::HeaderRibbon).box.bottom());
    }
    // The bottom row of the first column. Only the full first page has this cell; the second page
    // ends at cell 3.
    const auto& last = pages[0].cell(lineCellName(rowsPerColumn() - 1));
    EXPECT_LT(last.box.bottom(), pages[0].cell(frame_cells::FooterRibbon).box.top);
}

TEST(TextSheetPage, KeyPagesTakeTheKeysInkAndTheKeysHeading) {
    // The same layout call as for the sheet; the role alone changes the heading, turns the class
    // cell off and changes the colour of the lines.
    const auto keys = layOutPages(numberedLines(30), 5, texts, Role::Key);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].cell(frame_cells::PupilName).text(), "CEVAP ANAHTARI");
    EXPECT_FALSE(keys[0].cell(frame_cells::PupilClass).enabled);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(keys[0].cell(lineCellName(i)).color, report::keyInk) << i;
    }
}

TEST(TextSheetPage, DefaultColumnsAreTheMostInWhichEveryLineFitsWithItsAnswer) {
    struct Case {
        std::vector<std::string> lines;
        int columns;
    };
    // One long line decides for the whole sheet: "9+9=" beside "4+5=" gives 5 columns, but beside
    // "45+713+7+52=" only 3. An empty list puts no limit on the columns and gets 5.
    const std::vector<Case> cases = {
        {.lines = {"9+9=", "4+5="}, .columns = 5},
        {.lines = numberedLines(90), .columns = 5},
        // Three-digit numbering takes the room that a fifth column would need.
        {.lines = numberedLines(200), .columns = 4},
        {.lines = {"9+9=", "45+713+7+52="}, .columns = 3},
        {.lines = {"123456789012345"}, .columns = 3},
        {.lines = {"2609÷20="}, .columns = 4},
        {.lines = {"12X7="}, .columns = 5},
        {.lines = {"12345X678="}, .columns = 3},
        {.lines = {"180 sn=.....dk"}, .columns = 5},
        {.lines = {"123456789X987654321="}, .columns = 3},
        {.lines = {}, .columns = 5},
    };
    for (const Case& c : cases) {
        // back() may not be called on an empty vector, so the case without lines has an empty
        // label.
        EXPECT_EQ(defaultColumns(c.lines), c.columns) << (c.lines.empty() ? "" : c.lines.back());
    }
}

TEST(TextSheetPage, NoLineOfAnyKindReachesTheNextColumn) {
    for (const SideBySideKind& kind : sideBySideKinds()) {
        std::vector<SideBySideInputs> selections;
        // For these kinds each item of the first list is tried, not only the last one; the other
        // kinds are covered by a single selection.
        if (kind.reading == ListReading::Texts) {
            for (const std::string& first : kind.list1.items) {
                SideBySideInputs inputs = longestInputs(kind, "300");
                inputs.list1 = first;
                selections.push_back(inputs);
            }
        } else {
            selections.push_back(longestInputs(kind, "300"));
        }
        for (const SideBySideInputs& inputs : selections) {
            Random random;
            // Seeding with the kind's code gives each kind its own draw and repeats it on the next
            // run, so a reported line can be reproduced.
            random.seed(static_cast<std::uint32_t>(kind.code));
            // Drawn once per selection, outside the column loop, so the column counts are tested
            // with the same lines.
            const auto lines = prepareSideBySideLines(kind, inputs, random);
            for (int columns = fewestColumns; columns <= mostColumns; ++columns) {
                const std::string what = std::to_string(kind.code) + " " + inputs.list1 + " in " +
                                         std::to_string(columns);
                expectLinesInsideTheirColumns(layOutPages(lines, columns, texts, Role::Sheet),
                                              columns, what);
            }
        }
    }
}

TEST(TextSheetPage, LongLinesAreBrokenAfterASignAndOnlyUnbreakableOnesSetSmaller) {
    const std::string sum = "123456789+987654321+123456789+987654321+123456789=";
    const std::string reading = "3075,4001 = üç bin yetmiş beş tam on binde dört bin bir";
    const std::string number(60, '7');
    // Two short lines enclose three long ones: a sum that can break after a plus sign, a reading
    // that can break, and sixty digits that offer no place to break.
    const std::vector<std::string> lines = {"4+5=", sum, reading, number, "4+5="};
    const auto pages = layOutPages(lines, 5, texts, Role::Sheet);
    ASSERT_EQ(pages.size(), 1u);
    const report::Report& page = pages[0];
    EXPECT_EQ(page.cell(lineCellName(0)).lines, std::vector<std::string>{"4+5="});
    EXPECT_EQ(page.cell(lineCellName(0)).font.pixelSize, linePixels);
    for (int i : {1, 2}) {
        const report::Cell& broken = page.cell(lineCellName(i));
        EXPECT_GT(broken.lines.size(), 1u) << i;
        EXPECT_EQ(broken.font.pixelSize, linePixels) << i;
        std::string joined;
        for (const std::string& piece : broken.lines) {
            joined += piece;
        }
        // Joining the pieces must give the original text back, so a break neither drops a
        // character, such as the space it falls on, nor adds one.
        EXPECT_EQ(joined, lines[static_cast<std::size_t>(i)]);
    }
    // The sign stays at the end of the upper piece, which tells the reader that the sum goes on.
    EXPECT_EQ(page.cell(lineCellName(1)).lines[0], "123456789+");
    EXPECT_EQ(page.cell(lineCellName(3)).lines, std::vector<std::string>{number});
    // With no place to break, the digits stay in one piece and the font shrinks until they fit,
    // even below smallestPixels.
    EXPECT_LT(page.cell(lineCellName(3)).font.pixelSize, smallestPixels);
    // A broken line takes the rows it needs: the next line starts below its last piece.
    EXPECT_GE(page.cell(lineCellName(2)).box.top, page.cell(lineCellName(1)).box.bottom());
    // More than one row pitch apart: the broken sum pushed the next line down by more than a
    // single row.
    EXPECT_GT(page.cell(lineCellName(2)).box.top - page.cell(lineCellName(1)).box.top, rowPitch);
    expectLinesInsideTheirColumns(pages, 5, "long");
}

TEST(TextSheetPage, BrokenLinesMoveTheRestOnToLaterColumnsAndPages) {
    // 66 lines would just fill one page of three columns if each took a single row. These take
    // several rows each, so a second page is needed.
    std::vector<std::string> lines(66, "123456789+987654321+123456789+987654321+123456789=");
    const auto pages = layOutPages(lines, 3, texts, Role::Sheet);
    EXPECT_GT(pages.size(), 1u);
    int placed = 0;
    for (const auto& page : pages) {
        for (int i = 0; page.has(lineCellName(i)); ++i) {
            ++placed;
        }
    }
    EXPECT_EQ(placed, 66);
    expectLinesInsideTheirColumns(pages, 3, "66 long");
}

TEST(TextSheet, PastTheLimitNoPageIsLaidOut) {
    // The limit belongs to the count handed to setLines, not to the length of the list. The same
    // 5001 lines go in for each case, and only the count decides: 5000 is still printable, 5001 is
    // not.
    const SideBySideKind& kind = *findSideBySideKind(603);
    struct Case {
        long long count;
        bool printable;
    };
    const Case cases[] = {{.count = 0, .printable = true},
                          {.count = 5000, .printable = true},
                          {.count = 5001, .printable = false},
                          {.count = 999999999, .printable = false}};
    for (const Case& c : cases) {
        TextSheet sheet;
        sheet.setLines(kind, c.count, std::vector<std::string>(5001, "2 sa=.....dk"));
        sheet.applyHeader("", "05/03/2008");
        EXPECT_EQ(sheet.printable(), c.printable) << c.count;
        if (c.printable) {
            EXPECT_FALSE(sheet.pages().empty());
            EXPECT_EQ(sheet.keyPages().size(), sheet.pages().size());
        } else {
            // Going past the limit refuses the pages only; the lines remain available from the
            // sheet.
            EXPECT_EQ(sheet.lines().size(), 5001u) << c.count;
            EXPECT_THROW(sheet.pages(), PreparationRefused) << c.count;
            EXPECT_THROW(sheet.keyPages(), PreparationRefused) << c.count;
        }
    }
    EXPECT_NE(tooManyLinesMessage(999999999).find("5000"), std::string::npos);
    EXPECT_NE(tooManyLinesMessage(999999999).find("999999999"), std::string::npos);
}

TEST(TextSheet, TheCountIsCheckedAfterTheWindowsOwnConversions) {
    const SideBySideKind& division = *findSideBySideKind(401);
    struct Case {
        SideBySideInputs inputs;
        const char* message; // the start of it; empty when printable
    };
    // The first case shows the order of the checks: the count is far too large, yet the message is
    // about the empty list entry, because the inputs are converted before the limit is applied.
    // 5000 is the last count let through, and a negative one passes as well.
    const Case cases[] = {
        {.inputs = {"999999999", "", "4", true}, .message = "'' is not a valid integer value"},
        {.inputs = {"99x", "5", "4", true}, .message = "'99x' is not a valid integer value"},
        {.inputs = {"999999999", "5", "4", true}, .message = "Kâğıt en çok 5000"},
        {.inputs = {"5001", "5", "4", true}, .message = "Kâğıt en çok 5000"},
        {.inputs = {"5000", "5", "4", true}, .message = ""},
        {.inputs = {"-3", "5", "4", true}, .message = ""},
    };
    for (const Case& c : cases) {
        // Stays empty when nothing is thrown, which is how a printable count is recognised below.
        std::string message;
        try {
            requirePrintableCount(division, c.inputs);
        } catch (const KalemtasError& error) {
            message = error.what();
        }
        // rfind with position 0 asks whether the message begins with the expected text. An empty
        // expectation matches any message, so the next check is needed to catch an unexpected
        // refusal.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        EXPECT_EQ(message.empty(), std::string(c.message).empty()) << message;
    }
}

TEST(TextSheet, PreparedInMemoryItTakesTheDefaultColumnsUnlessTold) {
    TextSheet sheet;
    Random random;
    random.seed(4);
    ScriptedDialogs dialogs;
    sheet.prepare({.kind = 101, .inputs = {"30", "9", "", false}}, dialogs, random);
    sheet.applyHeader("Ayşe Öğretmen", "05/03/2008");
    EXPECT_EQ(sheet.lines().size(), 30u);
    // No column count has been set yet, so this is the sheet's own choice for these short sums.
    EXPECT_EQ(sheet.columns(), 5);
    EXPECT_EQ(sheet.keyLines().size(), 30u);
    const auto pages = sheet.pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].cell(headerCellNames(TemplateKind::A4Column).teacher).text(),
              "Hazırlayan: Ayşe Öğretmen");
    EXPECT_EQ(pages[0].cell(TitleCell).text(), "Tek basamaklı sayılar ile toplama");
    // Left to itself the sheet fills its columns one after the other.
    EXPECT_NEAR(pages[0].cell(lineCellName(rowsPerColumn())).box.left -
                    pages[0].cell(lineCellName(0)).box.left,
                bandWidth / 5, 1e-9);
    // In the columns the teacher chose, every one of them takes its share.
    for (const int columns : {3, 4, 5}) {
        // From here on the lines are shared out among the columns, where before the first column
        // took 22 of the 30 and the second the other 8.
        sheet.setColumns(columns);
        EXPECT_EQ(sheet.columns(), columns);
        const report::Report page = sheet.pages().at(0);
        // Division rounded up, the number of lines per column: 30 lines give 10 in three columns,
        // 33 / 4 = 8 in four and 6 in five. In four columns the later ones therefore start at
        // cells 8, 16 and 24.
        const int share = (30 + columns - 1) / columns;
        for (int column = 1; column < columns; ++column) {
            EXPECT_NEAR(page.cell(lineCellName(column * share)).box.left -
                            page.cell(lineCellName(0)).box.left,
                        column * bandWidth / columns, 1e-9)
                << columns << " columns";
        }
    }
}

// Long measure lines in the columns the teacher chose: that many columns on the page, no
// piece of a line below the readable size, and each answer of the key where its problem
// stands on the sheet.
TEST(TextSheet, ChosenColumnsAreOnThePageAndTheKeyBreaksWhereTheSheetDoes) {
    for (const int columns : {3, 4, 5}) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        TextSheet sheet;
        Random random;
        random.seed(9);
        ScriptedDialogs dialogs;
        sheet.prepare({.kind = 601, .inputs = {"40", "Metre", "Ondalık Sayı", false}}, dialogs,
                      random);
        sheet.setColumns(columns);
        // Both sets come from one sheet with the same lines and columns, so cell i of a key page
        // answers cell i of the sheet page.
        const std::vector<report::Report> pages = sheet.pages();
        const std::vector<report::Report> keys = sheet.keyPages();
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_EQ(keys.size(), pages.size());
        // Collects the distinct left edges of the lines; their number at the end is the number of
        // columns really in use on the page.
        std::vector<double> lefts;
        for (int i = 0; pages[0].has(lineCellName(i)); ++i) {
            SCOPED_TRACE(i);
            const report::Cell& line = pages[0].cell(lineCellName(i));
            const report::Cell& answer = keys[0].cell(lineCellName(i));
            // Position is compared cell by cell, so an answer that broke into a different number
            // of rows may not shift the ones after it.
            EXPECT_DOUBLE_EQ(answer.box.left, line.box.left);
            EXPECT_DOUBLE_EQ(answer.box.top, line.box.top);
            EXPECT_GE(line.font.pixelSize, readablePixels);
            EXPECT_GE(answer.font.pixelSize, readablePixels);
            // The key's line stays within the rows of its problem.
            ASSERT_TRUE(pages[0].has(lineCellName(i + 1)) || i == 39);
            // The room below a line is limited only by a next line in the same column; the last
            // line of a column and the last on the page have none.
            if (pages[0].has(lineCellName(i + 1)) &&
                pages[0].cell(lineCellName(i + 1)).box.left == line.box.left) {
                // The answer's lower end is worked out from its number of pieces times the line
                // spacing at its font size, not read from its box, so text that runs out of the
                // box is noticed.
                EXPECT_LE(answer.box.top +
                              double(answer.lines.size()) *
                                  report::pixelsToMm(arial::lineSpacing(answer.font.pixelSize)),
                          pages[0].cell(lineCellName(i + 1)).box.top);
            }
            if (std::find(lefts.begin(), lefts.end(), line.box.left) == lefts.end()) {
                lefts.push_back(line.box.left);
            }
        }
        EXPECT_EQ(int(lefts.size()), columns);
    }
}
