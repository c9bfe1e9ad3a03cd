// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseSheet.h"
#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "fraction/FractionExerciseTemplate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the exercise page at two levels: the template functions that place, fill and hide its
// cells, and FractionExerciseSheet, which prepares a whole sheet on top of them. Problems run in
// two columns, odd numbers on the left and even on the right, with a line between. A one-column
// sheet disables the right-hand cells and that line but leaves them on the page, so they can still
// be looked up by name and enabled again. The drawing tests seed the generator first, then call
// prepare, and read the title, problems and page afterwards.
std::vector<std::string> rightColumnCells() {
    std::vector<std::string> names;
    for (int k = 2; k <= exerciseProblemCount; k += 2) {
        // The cast relies on the four fields of a problem having the enum values 0 to 3.
        for (int field = 0; field < 4; ++field) {
            names.push_back(exerciseCellName(k, static_cast<ExerciseField>(field)));
        }
    }
    names.emplace_back(exercise_cells::DividingLine);
    return names;
}

} // namespace

// The samples take both columns and the first and last rows, plus problem 5. Its whole part and
// side text start at 56.6 and 55.6, while in the first row both start at 23.3, so a row cannot be
// worked out by shifting the first one down.
TEST(FractionExercisePage, ProblemCellsStandAtTheirRowsAndColumns) {
    const report::Report page = makeFractionExerciseTemplate();
    const struct {
        const char* cell;
        double left, top, width, height;
        report::Align align;
        bool bar;
    } cases[] = {
        {"QRRichText1", 15.9, 21.7, 6.35, 5.3, report::Align::Center, true},      // 1 numerator
        {"QRRichText2", 15.9, 26.5, 6.35, 4.8, report::Align::Center, false},     // 1 denominator
        {"QRRichText3", 11.6, 23.3, 4.2, 4.5, report::Align::Right, false},       // 1 whole part
        {"QRRichText4", 23.8, 23.3, 78.05, 4.5, report::Align::Left, false},      // 1 side text
        {"QRRichText8", 110.3, 21.7, 6.35, 5.3, report::Align::Center, true},     // 2 numerator
        {"QRRichText10", 106.1, 23.3, 4.2, 4.5, report::Align::Right, false},     // 2 whole part
        {"QRRichText11", 118.3, 23.3, 78.05, 4.5, report::Align::Left, false},    // 2 side text
        {"QRRichText31", 11.6, 56.6, 4.2, 4.8, report::Align::Right, false},      // 5 whole part
        {"QRRichText32", 23.8, 55.6, 78.05, 4.8, report::Align::Left, false},     // 5 side text
        {"QRRichText169", 15.9, 261.9, 6.35, 5.3, report::Align::Center, true},   // 25 numerator
        {"QRRichText177", 110.3, 266.7, 6.35, 4.8, report::Align::Center, false}, // 26 denom.
        {"QRRichText179", 118.3, 263.5, 78.05, 4.8, report::Align::Left, false},  // 26 side
        {"QRRichText5", 9.3, 12.7, 190.0, 4.5, report::Align::Center, false},     // title
    };
    for (const auto& c : cases) {
        const report::Cell& cell = page.cell(c.cell);
        EXPECT_DOUBLE_EQ(cell.box.left, c.left) << c.cell;
        EXPECT_DOUBLE_EQ(cell.box.top, c.top) << c.cell;
        EXPECT_DOUBLE_EQ(cell.box.width, c.width) << c.cell;
        EXPECT_DOUBLE_EQ(cell.box.height, c.height) << c.cell;
        EXPECT_EQ(cell.align, c.align) << c.cell;
        // The fraction bar is the bottom frame of the numerator cell, so only the numerators
        // expect one.
        EXPECT_EQ(cell.frame.bottom, c.bar) << c.cell;
        EXPECT_FALSE(cell.frame.right) << c.cell;
        EXPECT_EQ(cell.font.family, "Comic Sans MS");
        EXPECT_EQ(cell.font.pixelSize, 16);
    }
    EXPECT_TRUE(page.cell("QRRichText5").font.underline);
    const report::Cell& line = page.cell("QRShape1");
    EXPECT_EQ(line.kind, report::CellKind::VerticalLine);
    EXPECT_DOUBLE_EQ(line.box.left, 103.7);
    EXPECT_DOUBLE_EQ(line.box.top, 21.2);
    EXPECT_DOUBLE_EQ(line.box.height, 250.0);
    EXPECT_TRUE(page.has("QRLabel53") && page.has("QRLabel54") && page.has("QRLabel52"));
    // Each problem uses four of seven consecutive numbers. The title takes 5, one of the spare
    // ones, while 6 and 180 fall in the gaps after problems 1 and 26 and must not exist.
    EXPECT_FALSE(page.has("QRRichText6"));
    EXPECT_FALSE(page.has("QRRichText180"));
}

TEST(FractionExercisePage, FillerWritesEntryKIntoCellsSevenKMinusSixToMinusThree) {
    ExerciseProblems problems;
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        const std::string n = std::to_string(k);
        // The letter marks the field and the number marks the problem, so a swap of either shows
        // in the text. For problem 26 the numerator goes to cell 7 * 26 - 6 = 176 and the side
        // text to 179.
        problems[k] = {"a" + n, "b" + n, "w" + n, "s" + n};
    }
    report::Report page = makeFractionExerciseTemplate();
    fillExerciseCells(page, problems);
    const struct {
        const char* cell;
        const char* text;
    } cases[] = {{"QRRichText1", "a1"},    {"QRRichText2", "b1"},    {"QRRichText3", "w1"},
                 {"QRRichText4", "s1"},    {"QRRichText8", "a2"},    {"QRRichText11", "s2"},
                 {"QRRichText176", "a26"}, {"QRRichText178", "w26"}, {"QRRichText179", "s26"}};
    for (const auto& c : cases) {
        EXPECT_EQ(page.cell(c.cell).text(), c.text) << c.cell;
    }
}

TEST(FractionExercisePage, ColumnChoiceHidesAndShowsTheRightColumnAndTheLine) {
    report::Report page = makeFractionExerciseTemplate();
    EXPECT_EQ(shownColumns(page), 2);
    applyColumnChoice(page, "Tek Sütun");
    for (const auto& name : rightColumnCells()) {
        EXPECT_FALSE(page.cell(name).enabled) << name;
    }
    EXPECT_TRUE(page.cell("QRRichText1").enabled);
    // The last odd problem must survive too: 7 * 25 - 3 = 172.
    EXPECT_TRUE(page.cell("QRRichText172").enabled); // problem 25, side text
    EXPECT_TRUE(page.cell("QRRichText5").enabled);
    EXPECT_EQ(shownColumns(page), 1);

    applyColumnChoice(page, "İki Sütun");
    // Going back to two columns has to leave no cell disabled, wherever it stands on the page.
    for (const auto& cell : page.cells) {
        EXPECT_TRUE(cell.enabled) << cell.name;
    }
    EXPECT_EQ(shownColumns(page), 2);
}

TEST(FractionExerciseSheet, PreparationReplacesTheSheetAndKeepsTheColumnChoice) {
    FractionExerciseSheet sheet;
    ScriptedDialogs dialogs; // asked nothing
    Random random;
    random.seed(11);
    // The three choices are the exercise kind, the fraction kind and the column count, in that
    // order.
    sheet.prepare({"Kesir Yazma", "Karışık", "Tek Sütun"}, dialogs, random);
    EXPECT_EQ(sheet.title(), "Aşağıdaki kesirleri yazınız.");
    EXPECT_EQ(sheet.columns(), 1);
    // A writing exercise gives the fraction in words, so its numerator cell stays empty and the
    // side text carries the problem.
    EXPECT_EQ(sheet.page().cell("QRRichText1").text(), "");
    EXPECT_EQ(sheet.page().cell("QRRichText4").text(), sheet.problems()[1].SideText);

    // A later sheet starts from an empty table: no wording is left over in the fraction
    // cells, and the second column comes back.
    sheet.prepare({"Şekil Çizme", "Basit Kesir", "İki Sütun"}, dialogs, random);
    EXPECT_EQ(sheet.title(), "Aşağıdaki kesirlerin şekillerini çiziniz.");
    EXPECT_EQ(sheet.columns(), 2);
    // Proper fractions have no whole part, and a drawing sheet puts a single space in the side
    // text. Anything else here would have been carried over from the writing sheet.
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        EXPECT_EQ(sheet.problems()[k].SideText, " ");
        EXPECT_EQ(sheet.problems()[k].WholePart, "");
        EXPECT_EQ(sheet.page().cell(exerciseCellName(k, ExerciseField::Numerator)).text(),
                  sheet.problems()[k].Numerator);
    }
}

TEST(FractionExerciseSheet, ConversionKindsNeedNoFractionKind) {
    FractionExerciseSheet sheet;
    ScriptedDialogs dialogs; // asked nothing
    Random random;
    random.seed(5);
    // An empty fraction kind is accepted because this conversion draws improper fractions whatever
    // the choice.
    sheet.prepare({"Tam Kesre Çevirme", "", "İki Sütun"}, dialogs, random);
    EXPECT_EQ(sheet.title(), "Aşağıdaki bileşik kesirleri tam kesre çeviriniz.");
    // Expanding does depend on the fraction kind, so leaving it empty is refused.
    EXPECT_THROW(sheet.prepare({"Genişletme", "", "İki Sütun"}, dialogs, random),
                 std::invalid_argument);
    // Kind names are matched by exact case: a small first letter is enough to be refused, even
    // with a valid fraction kind.
    EXPECT_THROW(sheet.prepare({"genişletme", "Basit Kesir", "İki Sütun"}, dialogs, random),
                 std::invalid_argument);
}

TEST(FractionExerciseSheet, HeaderStepFillsTeacherAndDateCells) {
    FractionExerciseSheet sheet;
    // The header can be filled before any sheet is prepared. The teacher's name gets a label in
    // front, while the date is written as given.
    sheet.applyHeader("Ayşe Yılmaz", "28/12/2008");
    EXPECT_EQ(sheet.page().cell("QRLabel53").text(), "Hazırlayan: Ayşe Yılmaz");
    EXPECT_EQ(sheet.page().cell("QRLabel54").text(), "28/12/2008");
    // With an empty name the label goes as well, and the earlier header text must not remain.
    sheet.applyHeader("", "");
    EXPECT_EQ(sheet.page().cell("QRLabel53").text(), "");
    EXPECT_EQ(sheet.page().cell("QRLabel54").text(), "");
}
