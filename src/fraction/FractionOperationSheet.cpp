// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationSheet.h"

#include "fraction/FractionOperationGenerators.h"
#include "fraction/FractionOperationKeyPage.h"
#include "fraction/FractionOperationPage.h"
#include "fraction/FractionOperationSheetCode.h"
#include "report/SheetFrame.h"

// Keeps one page for the life of the sheet and refills it at each preparation. The problem table
// is the source for both the page's cells and the answer key, while the remembered selection
// supplies the title. Preparation therefore comes before the header step, and the key copies the
// page as it then stands, header included.
FractionOperationSheet::FractionOperationSheet() : page_(makeFractionOperationPage()) {}

void FractionOperationSheet::prepare(const FractionOperationSelection& selection, Dialogs&,
                                     Random& random) {
    // Clearing first means that a selection without a generator leaves no problems from the
    // previous sheet.
    FractionProblems.fill(FractionProblem{});
    prepared_ = selection;
    if (const FractionOperationGenerator* generator = findFractionOperationGenerator(
            selection.operation, selection.kind, selection.denominators)) {
        for (int k = 1; k <= fractionProblemCount; ++k) {
            // Draws follow one another from the same random source, so their order is part of what
            // a sheet code's random state reproduces.
            FractionProblems[static_cast<std::size_t>(k)] = generator->draw(random);
        }
    }
    // Runs even when no generator matched, so the page is emptied along with the table.
    fillFractionOperationCells(page_, FractionProblems);
}

void FractionOperationSheet::applyHeader(const std::string& teacherName,
                                         const std::string& dateText) {
    applySheetHeader(page_, TemplateKind::Fraction, teacherName, dateText);
    page_.title = report::sheetTitle(
        "Kalemtas Kesir", {prepared_.operation, prepared_.kind, prepared_.denominators}, dateText);
}

std::vector<report::Report> FractionOperationSheet::pages() const {
    return {page_};
}

std::vector<report::Report> FractionOperationSheet::keyPages() const {
    return {fractionOperationKeyPage(page_, FractionProblems)};
}

SheetCoding<FractionOperationSelection> fractionOperationSheetCoding() {
    return {
        .code = [](const FractionOperationSelection& selection, const UsedAnswers&,
                   std::uint64_t state) { return fractionOperationSheetCode(selection, state); },
        .selection = fractionOperationSelectionFromCode,
        .replies = nullptr};
}
