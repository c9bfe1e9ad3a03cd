// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseSheet.h"

#include "fraction/FractionExerciseGenerators.h"
#include "fraction/FractionExerciseKeyPage.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionExerciseTemplate.h"
#include "report/SheetFrame.h"

#include <stdexcept>

// Keeps one page and one problem table for the object's lifetime and refills both at each
// preparation. Control runs from the selected texts to the kind's generator, which fills the table
// and returns the title, and from the table into the page's cells. The header step reads the
// selection stored by the preparation, so it belongs after it. The sheet's pages are copies of the
// page, and the key is worked out from the page and the table together.
FractionExerciseSheet::FractionExerciseSheet() : page_(makeFractionExerciseTemplate()) {}

void FractionExerciseSheet::prepare(const FractionExerciseSelection& selection, Dialogs&,
                                    Random& random) {
    const ExerciseKind* kind = exerciseKindFromText(selection.exerciseKind);
    if (kind == nullptr) {
        throw std::invalid_argument("no exercise kind '" + selection.exerciseKind + "'");
    }
    prepared_ = selection;
    // The conversion kinds draw their own fractions, so any fraction kind does for them.
    FractionKind fractionKind = FractionKind::Proper;
    // usesFractionKind decides whether the second text is looked at: without it the text is
    // neither checked nor kept, and Proper is only a value to pass on.
    if (!kind->usesFractionKind) {
        prepared_.fractionKind.clear(); // not part of what the sheet is
    } else {
        const auto chosen = fractionKindFromText(selection.fractionKind);
        if (!chosen) {
            throw std::invalid_argument("no fraction kind '" + selection.fractionKind + "'");
        }
        fractionKind = *chosen;
    }
    // The table is emptied before the generator runs, so a text that the generator does not set
    // prints as empty.
    clearExerciseProblems(problems_);
    exerciseKind_ = selection.exerciseKind;
    // generate does two jobs in one call, filling problems_ and returning the title, so it must
    // come before the cells are filled from the table.
    page_.cell(exercise_cells::Title).setText(kind->generate(problems_, random, fractionKind));
    fillExerciseCells(page_, problems_);
    // The page is reused, so a column text that is neither of the two known ones keeps the columns
    // of the previous preparation.
    applyColumnChoice(page_, selection.columns);
}

void FractionExerciseSheet::applyHeader(const std::string& teacherName,
                                        const std::string& dateText) {
    applySheetHeader(page_, TemplateKind::Fraction, teacherName, dateText);
    // The fraction kind is an empty text here for the kinds that draw their own fractions, because
    // prepare cleared it.
    page_.title = report::sheetTitle("Kesir Alıştırmaları",
                                     {prepared_.exerciseKind, prepared_.fractionKind}, dateText);
}

std::string FractionExerciseSheet::title() const {
    return page_.cell(exercise_cells::Title).text();
}

int FractionExerciseSheet::columns() const {
    return shownColumns(page_);
}

std::vector<report::Report> FractionExerciseSheet::pages() const {
    return {page_};
}

// Built anew at each call from the current page, so a header applied beforehand is on the page
// that the key starts from.
std::vector<report::Report> FractionExerciseSheet::keyPages() const {
    return {fractionExerciseKeyPage(page_, problems_, exerciseKind_)};
}

SheetCoding<FractionExerciseSelection> fractionExerciseSheetCoding() {
    // The used answers are ignored and there are no replies, since the preparation asks nothing;
    // the selection and the random state are all that the code needs.
    return {.code = [](const FractionExerciseSelection& selection, const UsedAnswers&,
                       std::uint64_t state) { return fractionExerciseSheetCode(selection, state); },
            .selection = fractionExerciseSelectionFromCode,
            .replies = nullptr};
}
