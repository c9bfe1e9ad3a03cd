#include "fraction/FractionExerciseTemplate.h"

#include "fraction/StackedFraction.h"
#include "report/SheetFrame.h"

#include <array>

namespace {

// Top edges of one row's cells, in millimetres from the band's top.
struct ExerciseRow {
    double numeratorTop;
    double oneLineTop; // whole part
    double sideTextTop;
    double denominatorTop;
    double oneLineHeight; // whole part and side text
};

const std::array<ExerciseRow, 13> rows = {{
    {21.7, 23.3, 23.3, 26.5, 4.5},
    {38.1, 39.7, 39.7, 42.6, 4.5},
    {54.0, 56.6, 55.6, 59.3, 4.8},
    {73.0, 75.7, 75.7, 78.9, 4.8},
    {94.7, 96.3, 96.3, 99.5, 4.8},
    {113.2, 115.4, 115.4, 118.5, 4.8},
    {134.4, 137.1, 137.1, 140.2, 4.8},
    {156.1, 157.7, 157.7, 160.9, 4.8},
    {176.7, 178.9, 178.9, 182.0, 4.8},
    {200.6, 202.1, 202.1, 205.3, 4.8},
    {221.2, 223.3, 223.3, 226.5, 4.8},
    {242.4, 245.0, 245.0, 248.2, 4.8},
    {261.9, 263.5, 263.5, 266.7, 4.8},
}};

// Left edges of one column's cells.
struct ExerciseColumn {
    double wholePartLeft;
    double fractionLeft;
    double sideTextLeft;
};

constexpr ExerciseColumn leftColumn{11.6, 15.9, 23.8};
constexpr ExerciseColumn rightColumn{106.1, 110.3, 118.3};

constexpr double wholePartWidth = 4.2;
constexpr double fractionWidth = 6.35;
constexpr double sideTextWidth = 78.05;

void addProblemCells(report::Report& page, int k) {
    const ExerciseRow& row = rows[static_cast<std::size_t>((k + 1) / 2 - 1)];
    const ExerciseColumn& column = k % 2 == 1 ? leftColumn : rightColumn;
    const fraction::RowTops tops{row.numeratorTop, row.oneLineTop, row.denominatorTop,
                                 row.oneLineHeight};
    fraction::addStackedFraction(page, exerciseCellName(k, ExerciseField::Numerator),
                                 exerciseCellName(k, ExerciseField::Denominator),
                                 column.fractionLeft, fractionWidth, tops);
    fraction::addOneLineCell(page, exerciseCellName(k, ExerciseField::WholePart),
                             column.wholePartLeft, wholePartWidth, tops, report::Align::Right);
    // The side text of row 3 stands a millimetre higher than its whole part.
    fraction::RowTops sideTops = tops;
    sideTops.oneLine = row.sideTextTop;
    fraction::addOneLineCell(page, exerciseCellName(k, ExerciseField::SideText),
                             column.sideTextLeft, sideTextWidth, sideTops, report::Align::Left);
}

void setRightColumnEnabled(report::Report& page, bool enabled) {
    for (int k = 2; k <= exerciseProblemCount; k += 2) {
        for (int field = 0; field < 4; ++field) {
            page.cell(exerciseCellName(k, static_cast<ExerciseField>(field))).enabled = enabled;
        }
    }
    page.cell(exercise_cells::DividingLine).enabled = enabled;
}

} // namespace

std::string exerciseCellName(int problem, ExerciseField field) {
    return "QRRichText" + std::to_string(7 * problem - 6 + static_cast<int>(field));
}

report::Report makeFractionExerciseTemplate() {
    report::Report page = makeFrameTemplate(TemplateKind::Fraction);
    report::Cell title = fraction::problemCell(exercise_cells::Title, {9.3, 12.7, 190.0, 4.5},
                                               report::Align::Center);
    title.font.underline = true;
    page.add(std::move(title));
    report::Cell line;
    line.name = exercise_cells::DividingLine;
    line.kind = report::CellKind::VerticalLine;
    line.box = {103.7, 21.2, 0.8, 250.0};
    page.add(std::move(line));
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        addProblemCells(page, k);
    }
    return page;
}

void fillExerciseCells(report::Report& page, const ExerciseProblems& problems) {
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        const ExerciseProblem& p = problems[k];
        page.cell(exerciseCellName(k, ExerciseField::Numerator)).setText(p.Numerator);
        page.cell(exerciseCellName(k, ExerciseField::Denominator)).setText(p.Denominator);
        page.cell(exerciseCellName(k, ExerciseField::WholePart)).setText(p.WholePart);
        page.cell(exerciseCellName(k, ExerciseField::SideText)).setText(p.SideText);
    }
}

void applyColumnChoice(report::Report& page, const std::string& columnText) {
    if (columnText == "Tek Sütun") {
        setRightColumnEnabled(page, false);
    } else if (columnText == "İki Sütun") {
        setRightColumnEnabled(page, true);
    }
}

int shownColumns(const report::Report& page) {
    return page.cell(exercise_cells::DividingLine).enabled ? 2 : 1;
}
