// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseTemplate.h"

#include "common/ColumnCount.h"
#include "fraction/StackedFraction.h"
#include "report/SheetFrame.h"

#include <array>

namespace {

// Top edges of one row's cells, in millimetres from the band's top, and the height of its
// one-line cells.
struct ExerciseRow {
    // Lays out the page of 26 problems as named cells, then fills those cells and shows or hides
    // the right half. Positions come from a table of 13 rows combined with two sets of left edges,
    // and a cell's name is computed from the problem number and the field. The builder, the filler
    // and the column choice all go through that name, so they agree as long as the formula and the
    // enum values stay together. The page must be built before it can be filled, and hiding a
    // column keeps its texts.
    double numerator;
    double whole;
    double sideText;
    double denominator;
    double height; // of the whole part and the side text
};

// Each row serves two problems, an odd one on the left and the next even one on the right. The
// distances between rows are uneven, so every top edge is written out instead of being computed.
const std::array<ExerciseRow, 13> rows = {{
    {.numerator = 21.7, .whole = 23.3, .sideText = 23.3, .denominator = 26.5, .height = 4.5},
    {.numerator = 38.1, .whole = 39.7, .sideText = 39.7, .denominator = 42.6, .height = 4.5},
    {.numerator = 54.0, .whole = 56.6, .sideText = 55.6, .denominator = 59.3, .height = 4.8},
    {.numerator = 73.0, .whole = 75.7, .sideText = 75.7, .denominator = 78.9, .height = 4.8},
    {.numerator = 94.7, .whole = 96.3, .sideText = 96.3, .denominator = 99.5, .height = 4.8},
    {.numerator = 113.2, .whole = 115.4, .sideText = 115.4, .denominator = 118.5, .height = 4.8},
    {.numerator = 134.4, .whole = 137.1, .sideText = 137.1, .denominator = 140.2, .height = 4.8},
    {.numerator = 156.1, .whole = 157.7, .sideText = 157.7, .denominator = 160.9, .height = 4.8},
    {.numerator = 176.7, .whole = 178.9, .sideText = 178.9, .denominator = 182.0, .height = 4.8},
    {.numerator = 200.6, .whole = 202.1, .sideText = 202.1, .denominator = 205.3, .height = 4.8},
    {.numerator = 221.2, .whole = 223.3, .sideText = 223.3, .denominator = 226.5, .height = 4.8},
    {.numerator = 242.4, .whole = 245.0, .sideText = 245.0, .denominator = 248.2, .height = 4.8},
    {.numerator = 261.9, .whole = 263.5, .sideText = 263.5, .denominator = 266.7, .height = 4.8},
}};

// Left edges of one column's cells.
struct ExerciseColumn {
    double wholePartLeft;
    double fractionLeft;
    double sideTextLeft;
};

// With the widths below, the left cells do not overlap: the whole part ends at 11.6 + 4.2 = 15.8,
// the fraction at 15.9 + 6.35 = 22.25 and the side text at 23.8 + 78.05 = 101.85, short of the
// dividing line at 103.7.
constexpr ExerciseColumn leftColumn{
    .wholePartLeft = 11.6, .fractionLeft = 15.9, .sideTextLeft = 23.8};
constexpr ExerciseColumn rightColumn{
    .wholePartLeft = 106.1, .fractionLeft = 110.3, .sideTextLeft = 118.3};

constexpr double wholePartWidth = 4.2;
constexpr double fractionWidth = 6.35;
constexpr double sideTextWidth = 78.05;

void addProblemCells(report::Report& page, int k) {
    // Integer division pairs the problems: k = 1 and 2 give index 0, k = 25 and 26 give index 12,
    // the last row. A k outside 1 to 26 would read past the table.
    const ExerciseRow& row = rows[static_cast<std::size_t>((k + 1) / 2 - 1)];
    const ExerciseColumn& column = k % 2 == 1 ? leftColumn : rightColumn;
    const fraction::RowTops tops{.numerator = row.numerator,
                                 .oneLine = row.whole,
                                 .denominator = row.denominator,
                                 .oneLineHeight = row.height};
    fraction::addStackedFraction(page, exerciseCellName(k, ExerciseField::Numerator),
                                 exerciseCellName(k, ExerciseField::Denominator),
                                 column.fractionLeft, fractionWidth, tops);
    // Aligned to the right so that the whole number stands directly against its fraction, whatever
    // its number of digits.
    fraction::addOneLineCell(page, exerciseCellName(k, ExerciseField::WholePart),
                             column.wholePartLeft, wholePartWidth, tops, report::Align::Right);
    // The side text of row 3 stands a millimetre higher than its whole part.
    fraction::RowTops sideTops = tops;
    sideTops.oneLine = row.sideText;
    fraction::addOneLineCell(page, exerciseCellName(k, ExerciseField::SideText),
                             column.sideTextLeft, sideTextWidth, sideTops, report::Align::Left);
}

// Even numbers are the right column's problems. Only the enabled flags change, so the texts stay
// in the cells and reappear when the column is enabled again.
void setRightColumnEnabled(report::Report& page, bool enabled) {
    for (int k = 2; k <= exerciseProblemCount; k += 2) {
        // Runs over the numeric values of ExerciseField, which must therefore stay 0 to 3 without
        // a gap.
        for (int field = 0; field < 4; ++field) {
            page.cell(exerciseCellName(k, static_cast<ExerciseField>(field))).enabled = enabled;
        }
    }
    // shownColumns reads this one flag for the whole column, so it must change together with the
    // cells.
    page.cell(exercise_cells::DividingLine).enabled = enabled;
}

} // namespace

// Numbers advance by 7 for each problem while only four are used: problem 2 has 8 to 11, its side
// text being 14 - 6 + 3 = 11. The gap of 5 to 7 after problem 1 is what leaves QRRichText5 free
// for the title.
std::string exerciseCellName(int problem, ExerciseField field) {
    return "QRRichText" + std::to_string(7 * problem - 6 + static_cast<int>(field));
}

report::Report makeFractionExerciseTemplate() {
    report::Report page = makeFrameTemplate(TemplateKind::Fraction);
    report::Cell title = fraction::problemCell(
        exercise_cells::Title, {.left = 9.3, .top = 12.7, .width = 190.0, .height = 4.5},
        report::Align::Center);
    title.font.underline = true;
    page.add(std::move(title));
    report::Cell line;
    line.name = exercise_cells::DividingLine;
    line.kind = report::CellKind::VerticalLine;
    // Runs from 21.2 to 271.2 mm, beside all 13 rows, and lies between the end of the left side
    // text at 101.85 and the right whole part at 106.1.
    line.box = {.left = 103.7, .top = 21.2, .width = 0.8, .height = 250.0};
    page.add(std::move(line));
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        addProblemCells(page, k);
    }
    return page;
}

// Writes all 104 cells, empty texts and hidden right-hand problems included, so nothing of the
// previous sheet remains on a reused page.
void fillExerciseCells(report::Report& page, const ExerciseProblems& problems) {
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        const ExerciseProblem& p = problems[k];
        page.cell(exerciseCellName(k, ExerciseField::Numerator)).setText(p.Numerator);
        page.cell(exerciseCellName(k, ExerciseField::Denominator)).setText(p.Denominator);
        page.cell(exerciseCellName(k, ExerciseField::WholePart)).setText(p.WholePart);
        page.cell(exerciseCellName(k, ExerciseField::SideText)).setText(p.SideText);
    }
}

// Both known texts set the flags explicitly, since the page may still carry the choice of an
// earlier preparation.
void applyColumnChoice(report::Report& page, const std::string& columnText) {
    if (columnText == OneColumn) {
        setRightColumnEnabled(page, false);
    } else if (columnText == TwoColumns) {
        setRightColumnEnabled(page, true);
    }
}

int shownColumns(const report::Report& page) {
    return page.cell(exercise_cells::DividingLine).enabled ? 2 : 1;
}
