// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction exercise sheet without its window: the problem table and the page, the
// preparation that the window's "Yeni Hazırla" and the command line both run, and the
// sheet-header step.
#pragma once

#include "common/Dialogs.h"
#include "common/ListSelection.h"
#include "common/Random.h"
#include "fraction/FractionExerciseProblems.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetSession.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The texts of the window's three lists, as selected.
struct FractionExerciseSelection {
    std::string exerciseKind; // ComboBox1
    std::string fractionKind; // ComboBox2; empty for the conversion kinds
    std::string columns;      // ComboBox3
};
template <> struct SelectionLists<FractionExerciseSelection> {
    static constexpr std::array members{&FractionExerciseSelection::exerciseKind,
                                        &FractionExerciseSelection::fractionKind,
                                        &FractionExerciseSelection::columns};
};

class FractionExerciseSheet {
public:
    FractionExerciseSheet();

    // Empties the table, runs the kind's generator (title included), fills the cells and
    // applies the column choice. Throws std::invalid_argument for a kind text that is not an
    // item, or a kind that needs a fraction kind without one; the window never passes those.
    // It asks nothing, so the dialogs are not used.
    void prepare(const FractionExerciseSelection& selection, Dialogs& dialogs, Random& random);
    // The teacher and date cells (QRLabel53, QRLabel54), and the page's title from the
    // window's caption, the prepared kinds and the date.
    void applyHeader(const std::string& teacherName, const std::string& dateText);

    const ExerciseProblems& problems() const { return problems_; }
    const report::Report& page() const { return page_; }
    // Look and print: the page as the preparation filled it.
    std::vector<report::Report> pages() const;
    // The answer key: the sheet's page with every answer where the pupil writes it.
    std::vector<report::Report> keyPages() const;
    std::string title() const;
    int columns() const;

private:
    FractionExerciseSelection prepared_; // the kind of the sheet, for its title
    ExerciseProblems problems_;
    std::string exerciseKind_; // as the kind list names it; the key reads the problems by it
    report::Report page_;
};

static_assert(PrintableSheet<FractionExerciseSheet, FractionExerciseSelection>);

// How the window's sheet and its code meet (FractionExerciseSheetCode); it asks nothing.
SheetCoding<FractionExerciseSelection> fractionExerciseSheetCoding();
