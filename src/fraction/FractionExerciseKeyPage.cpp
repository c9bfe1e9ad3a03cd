// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseKeyPage.h"

#include "fraction/FractionExerciseKey.h"
#include "fraction/FractionExerciseTemplate.h"
#include "fraction/FractionShapes.h"
#include "fraction/KeyFraction.h"
#include "report/SheetFrame.h"

#include <string>
#include <utility>

namespace {

// Answers keep this far from the dividing line and the band's right edge.
constexpr double columnEndGap = 1.5;
// How wide the core reckons a side text to be, per letter, since it has no fonts to measure
// with: a third more than Comic Neue's 1.6 mm at the problem font's 16 px, so that a somewhat
// wider face still leaves the shapes clear of the words.
constexpr double letterAllowance = 2.1;
constexpr double afterSideText = 1.0;
// The room of the "=" between a conversion and its simplest form.
constexpr double equalsWidth = 5;
// A reading under its instruction stands a line lower, a little closer than the font's line
// spacing so that the last row keeps clear of the footer ribbon.
constexpr double lineBelow = 4.5;
// The shapes' height, centred on the fraction bar: a little more than the fraction's own,
// leaving 4 mm or more to the rows above and below (rows stand about 16 to 24 mm apart).
constexpr double shapeRoomHeight = 11;

// Copies of problem k's cells on the sheet's page, which the answers' cells are added to.
struct ProblemCells {
    report::Cell numerator;
    report::Cell denominator;
    report::Cell whole;
    report::Cell side;
};

ProblemCells cellsOf(const report::Report& page, int k) {
    return {page.cell(exerciseCellName(k, ExerciseField::Numerator)),
            page.cell(exerciseCellName(k, ExerciseField::Denominator)),
            page.cell(exerciseCellName(k, ExerciseField::WholePart)),
            page.cell(exerciseCellName(k, ExerciseField::SideText))};
}

fraction::RowTops rowOf(const ProblemCells& cells) {
    return {.numerator = cells.numerator.box.top,
            .oneLine = cells.whole.box.top,
            .denominator = cells.denominator.box.top,
            .oneLineHeight = cells.whole.box.height};
}

// The right end of problem k's room: the dividing line for the left column, the band's edge
// for the right one.
double columnEnd(const report::Report& page, int k) {
    const double end =
        k % 2 == 1 ? page.cell(exercise_cells::DividingLine).box.left : page.page.bandWidth;
    return end - columnEndGap;
}

int letters(const std::string& utf8) {
    int count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

double sideTextEnd(const report::Cell& side) {
    return side.box.left + letterAllowance * letters(side.text()) + afterSideText;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

report::Cell keyText(const std::string& name, const report::Cell& like, double top,
                     std::string text) {
    report::Cell cell = like;
    cell.name = name;
    cell.box.top = top;
    cell.enabled = true;
    cell.color = report::keyInk;
    cell.setText(std::move(text));
    return cell;
}

// On the side text's own line when that is blank, else on the line under the instruction.
void addReading(report::Report& page, const std::string& prefix, const ProblemCells& cells,
                const std::string& reading) {
    const double top =
        isBlank(cells.side.text()) ? cells.side.box.top : cells.side.box.top + lineBelow;
    page.add(keyText(prefix + "Text", cells.side, top, reading));
}

// In the places of the sheet's own empty whole-part, numerator and denominator cells, on the
// sheet's bar.
void addOnTheBar(report::Report& page, const std::string& prefix, const ProblemCells& cells,
                 const ExerciseKeyEntry& entry) {
    if (!entry.Whole.empty()) {
        // A pixel off the bar, which the sheet's whole parts all but touch.
        report::Cell whole =
            keyText(prefix + "Whole", cells.whole, cells.whole.box.top, entry.Whole);
        whole.textMargin = 1;
        page.add(std::move(whole));
    }
    report::Cell numerator =
        keyText(prefix + "Numerator", cells.numerator, cells.numerator.box.top, entry.Numerator);
    numerator.frame.bottom = false; // the sheet's bar is there already
    page.add(std::move(numerator));
    page.add(keyText(prefix + "Denominator", cells.denominator,
                     fraction::denominatorTop(rowOf(cells)), entry.Denominator));
}

int number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

void addShapes(report::Report& page, const std::string& prefix, const ProblemCells& cells,
               double end, const ExerciseKeyEntry& entry) {
    const bool blank = isBlank(cells.side.text());
    const fraction::ShapeRoom room{.left = sideTextEnd(cells.side),
                                   .right = end,
                                   .middle = cells.numerator.box.bottom(),
                                   .height = shapeRoomHeight};
    const auto shapes = fraction::fractionShapes(number(entry.Whole), number(entry.Numerator),
                                                 number(entry.Denominator));
    for (report::Cell& cell : fraction::fractionShapeCells(prefix, shapes, room,
                                                           blank ? fraction::ShapeSide::Left
                                                                 : fraction::ShapeSide::Right)) {
        page.add(std::move(cell));
    }
}

// The parts of a mixed number written as "4 1/2".
fraction::KeyFraction writtenMixed(const std::string& text) {
    const std::size_t blank = text.find(' ');
    const std::size_t bar = text.find('/');
    return {.whole = text.substr(0, blank),
            .numerator = text.substr(blank + 1, bar - blank - 1),
            .denominator = text.substr(bar + 1)};
}

// The conversion as the pupil makes it, and where its fraction part can be simplified, "="
// and the simplest form after it, all ending at the column's end.
void addMixedNumber(report::Report& page, const std::string& prefix, const ProblemCells& cells,
                    double end, const ExerciseKeyEntry& entry) {
    const fraction::KeyFraction converted{
        .whole = entry.Whole, .numerator = entry.Numerator, .denominator = entry.Denominator};
    double right = end;
    if (!entry.Text.empty()) {
        const fraction::KeyFraction simplest = writtenMixed(entry.Text);
        fraction::addKeyFraction(page, prefix + "Simplest", simplest, right,
                                 fraction::KeyAnchor::RightEdge, rowOf(cells));
        right -= fraction::keyFractionWidth(simplest) + equalsWidth;
        report::Cell equals = keyText(prefix + "Equals", cells.side, cells.whole.box.top, "=");
        equals.box.left = right;
        equals.box.width = equalsWidth;
        equals.align = report::Align::Center;
        page.add(std::move(equals));
    }
    fraction::addKeyFraction(page, prefix, converted, right, fraction::KeyAnchor::RightEdge,
                             rowOf(cells));
}

void addAnswer(report::Report& page, int k, AskedExercise asked, const ExerciseKeyEntry& entry) {
    const std::string prefix = fractionExerciseKeyPrefix(k);
    const ProblemCells cells = cellsOf(page, k);
    switch (asked) {
    case AskedExercise::Read:
        addReading(page, prefix, cells, entry.Text);
        return;
    case AskedExercise::Write:
        addOnTheBar(page, prefix, cells, entry);
        return;
    case AskedExercise::Show:
        addShapes(page, prefix, cells, columnEnd(page, k), entry);
        return;
    case AskedExercise::ToMixed:
        addMixedNumber(page, prefix, cells, columnEnd(page, k), entry);
        return;
    case AskedExercise::ToImproper:
    case AskedExercise::Expand:
    case AskedExercise::Simplify:
        fraction::addKeyFraction(
            page, prefix,
            {.whole = entry.Whole, .numerator = entry.Numerator, .denominator = entry.Denominator},
            columnEnd(page, k), fraction::KeyAnchor::RightEdge, rowOf(cells));
        return;
    }
}

bool isEmpty(const ExerciseKeyEntry& e) {
    return e.Whole.empty() && e.Numerator.empty() && e.Denominator.empty() && e.Text.empty();
}

} // namespace

std::string fractionExerciseKeyPrefix(int problem) {
    std::string prefix = "Key";
    prefix += std::to_string(problem);
    return prefix;
}

report::Report fractionExerciseKeyPage(const report::Report& sheetPage,
                                       const ExerciseProblems& problems,
                                       std::string_view exerciseKind) {
    report::Report page = sheetPage;
    markAsAnswerKey(page);
    const std::vector<ExerciseKeyEntry> key = fractionExerciseKey(problems, exerciseKind);
    for (int k = 1; k <= exerciseProblemCount; ++k) {
        const ExerciseKeyEntry& entry = key[static_cast<std::size_t>(k)];
        if (isEmpty(entry) || !page.cell(exerciseCellName(k, ExerciseField::SideText)).enabled) {
            continue;
        }
        addAnswer(page, k, askedExercise(problems[static_cast<std::size_t>(k)], exerciseKind),
                  entry);
    }
    return page;
}
