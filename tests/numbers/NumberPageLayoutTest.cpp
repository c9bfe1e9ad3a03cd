/*
 * Checks how item texts are fitted into the cells of a number sheet for printing. Some tests call
 * fitItemText directly with a room to fill; the others prepare a seeded NumberSheet and pass its
 * page through printableNumberPage. The page before that step is the reference: the drawn lines
 * are joined again and must give the text it holds. Boxes are in millimetres and Arial widths in
 * pixels, so one is converted before the two are compared.
 */
#include "numbers/NumberPageLayout.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "numbers/ArialMetrics.h"
#include "numbers/NumberKinds.h"
#include "numbers/NumberSheet.h"
#include "report/SheetFrame.h"

#include <gtest/gtest.h>

namespace {

// The text the lines stand for: a line break is one blank, and a second line begins with
// the blanks that set it under the text.
std::string joinedWithBlanks(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            text += lines[i];
        } else {
            text += ' ';
            // Drops the indent of a continued line. Such a line must hold something besides
            // blanks, as substr throws when no other character is found.
            text += lines[i].substr(lines[i].find_first_not_of(' '));
        }
    }
    return text;
}

double pixels(double mm) {
    return mm / report::mmPerPixel;
}

// Every drawn item cell keeps its whole text, within the page, off the other column and
// above the next row.
void expectEveryWordDrawn(const report::Report& sheet, const report::Report& drawn) {
    const double footerTop = drawn.cell(frame_cells::FooterRibbon).box.top;
    for (int row = 1; row <= number_template::rowCount; ++row) {
        const report::Cell& right = drawn.cell(number_template::rightCellName(row));
        for (const std::string& name :
             {number_template::leftCellName(row), number_template::rightCellName(row)}) {
            const report::Cell& cell = drawn.cell(name);
            SCOPED_TRACE(name + ": " + sheet.cell(name).text());
            EXPECT_EQ(joinedWithBlanks(cell.lines), sheet.cell(name).text());
            EXPECT_LE(cell.box.right(), drawn.page.bandWidth + 1e-9);
            // The left cell is told from the right by its address. It must end before the right
            // column only if there is text to run into.
            if (&cell != &right && !right.text().empty()) {
                EXPECT_LT(cell.box.right(), right.box.left);
            }
            const double next =
                row < number_template::rowCount ? number_template::rowTop(row + 1) : footerTop;
            EXPECT_LE(cell.box.bottom(), next);
            // Only wrapped cells are tested for height: the line spacing at the chosen font size,
            // times the number of lines, has to fit in the box.
            if (cell.lines.size() > 1) {
                EXPECT_LE(arial::lineSpacing(cell.font.pixelSize) * double(cell.lines.size()),
                          pixels(cell.box.height) + 1e-9);
            }
            for (const std::string& line : cell.lines) {
                // Measured line by line, since one line that is too wide would be cut even if the
                // others fit.
                EXPECT_LE(arial::textWidth(line, cell.font.pixelSize), pixels(cell.box.width));
            }
        }
    }
}

} // namespace

TEST(NumberPageLayout, TextsThatFitAreDrawnAsTheyStand) {
    // The two blanks before a one-digit number belong to the text and must survive the fitting.
    // With room to spare the text stays on one line at 19 pixels.
    const FittedText fitted = fitItemText("  7-) 4521 ..... 9", 330, 40);
    EXPECT_EQ(fitted.lines, std::vector<std::string>{"  7-) 4521 ..... 9"});
    EXPECT_EQ(fitted.pixelSize, 19);

    NumberSheet sheet;
    NumberSelection selection;
    selection.kind = "Sayı Okuma";
    ScriptedDialogs dialogs;
    Random random;
    random.seed(2);
    sheet.prepare(selection, dialogs, random);
    const report::Report drawn = printableNumberPage(sheet.page());
    // Walks over every cell of the page, not just the items, so a change to the title or the frame
    // would be noticed as well.
    for (const auto& cell : sheet.page().cells) {
        EXPECT_EQ(drawn.cell(cell.name).lines, cell.lines) << cell.name;
        EXPECT_EQ(drawn.cell(cell.name).font.pixelSize, cell.font.pixelSize) << cell.name;
        EXPECT_DOUBLE_EQ(drawn.cell(cell.name).box.height, cell.box.height) << cell.name;
    }
}

TEST(NumberPageLayout, LongTextsKeepEveryWordInTheirRoom) {
    // The widest item of a word sheet: every group "dokuz yüz doksan dokuz".
    const char* longest = "10-) dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz "
                          "yüz doksan dokuz";
    struct Case {
        double width, height;
        int largestSize; // the fitted size may not exceed it
        std::size_t lines;
    };
    const Case cases[] = {
        {688, 38, 17, 1}, // one column of millions: the page width, a smaller font
        {330, 38, 16, 2}, // two columns: two lines in the column's own width
        {330, 28, 12, 2}, // the last row, above the footer ribbon
    };
    // The same text is fitted into three rooms. In 688 pixels a smaller font is enough for one
    // line; in 330 it has to break in two, and lowering the height from 38 to 28 forces the size
    // down to 12 or less. The size may not fall below 9 in any of them.
    for (const auto& c : cases) {
        const FittedText fitted = fitItemText(longest, c.width, c.height);
        EXPECT_EQ(joinedWithBlanks(fitted.lines), longest);
        EXPECT_LE(fitted.pixelSize, c.largestSize);
        EXPECT_GE(fitted.pixelSize, 9);
        EXPECT_EQ(fitted.lines.size(), c.lines);
        EXPECT_LE(fitted.height, c.height);
        for (const auto& line : fitted.lines) {
            EXPECT_LE(arial::textWidth(line, fitted.pixelSize), c.width);
        }
    }
}

// The digit counts start at 3, because rounding refuses fewer. Each kind is drawn 7 * 2 * 4 = 56
// times, since the widest texts turn up only by chance.
TEST(NumberPageLayout, EveryKindDigitCountAndColumnChoiceIsDrawnWhole) {
    for (const auto& kind : numberKinds()) {
        for (int digits = 3; digits <= 9; ++digits) {
            for (const char* columns : {OneColumn, TwoColumns}) {
                for (std::uint32_t seed = 1; seed <= 4; ++seed) {
                    NumberSheet sheet;
                    NumberSelection selection;
                    selection.kind = kind.name;
                    selection.digitCount = std::to_string(digits);
                    selection.columns = columns;
                    ScriptedDialogs dialogs;
                    Random random;
                    random.seed(seed);
                    sheet.prepare(selection, dialogs, random);
                    SCOPED_TRACE(std::string(kind.name) + " " + selection.digitCount + " " +
                                 columns);
                    expectEveryWordDrawn(sheet.page(), printableNumberPage(sheet.page()));
                }
            }
        }
    }
}

// The left cells of a nine-digit word sheet are wider than the page. The sheet keeps that width,
// and the narrowing appears only in the page made for printing.
TEST(NumberPageLayout, WideLeftCellsEndAtThePageEdgeOrBeforeTheRightColumn) {
    for (const char* columns : {OneColumn, TwoColumns}) {
        NumberSheet sheet;
        NumberSelection selection;
        selection.kind = "Sayı Yazma";
        selection.digitCount = "9";
        selection.columns = columns;
        ScriptedDialogs dialogs;
        Random random;
        random.seed(6);
        sheet.prepare(selection, dialogs, random);
        const report::Report drawn = printableNumberPage(sheet.page());
        // One side is made a std::string so that the characters are compared and not the pointers.
        const double expectedRight =
            columns == std::string(OneColumn)
                ? 189.97
                : number_template::leftColumnLeft + number_template::cellWidth;
        // The sheet's own page is read after printableNumberPage has run, so this also shows that
        // the call left it as it was. 264.58 mm is 1000 pixels at 96 to the inch.
        EXPECT_DOUBLE_EQ(sheet.page().cell("QRRichText5").box.width, 264.58);
        EXPECT_NEAR(drawn.cell("QRRichText5").box.right(), expectedRight, 1e-9);
    }
}
