// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction operation sheet without its window: the problem table, the page, the
// preparation that finds the generator by the three list texts and fills the page, and the
// sheet-header step. The window and the command line both prepare through it.
#pragma once

#include "common/Dialogs.h"
#include "common/ListSelection.h"
#include "common/Random.h"
#include "fraction/FractionOperationProblems.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetSession.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The texts of ComboBox1, ComboBox2 and ComboBox3 as they stand.
struct FractionOperationSelection {
    std::string operation;
    std::string kind;
    std::string denominators;
};
template <> struct SelectionLists<FractionOperationSelection> {
    static constexpr std::array members{&FractionOperationSelection::operation,
                                        &FractionOperationSelection::kind,
                                        &FractionOperationSelection::denominators};
};

class FractionOperationSheet {
public:
    FractionOperationSheet();

    // Empties the table, runs the matching generator for entries 1 to 26 (none when no row
    // matches, leaving the problems empty) and copies the table into the page. It asks
    // nothing, so the dialogs are not used.
    void prepare(const FractionOperationSelection& selection, Dialogs& dialogs, Random& random);
    // Teacher and date cells of the page, and its title from the window's caption, the
    // prepared lists and the date.
    void applyHeader(const std::string& teacherName, const std::string& dateText);

    const FractionProblemTable& problems() const { return FractionProblems; }
    const report::Report& page() const { return page_; }
    // Look and print: the page as the preparation filled it.
    std::vector<report::Report> pages() const;
    // The answer key: the sheet's page with every answer where the pupil writes it.
    std::vector<report::Report> keyPages() const;

private:
    FractionOperationSelection prepared_; // the kind of the sheet, for its title
    FractionProblemTable FractionProblems;
    report::Report page_;
};

static_assert(PrintableSheet<FractionOperationSheet, FractionOperationSelection>);

// How the window's sheet and its code meet (FractionOperationSheetCode); it asks nothing.
SheetCoding<FractionOperationSelection> fractionOperationSheetCoding();
