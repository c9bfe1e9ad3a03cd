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
    // The printed sheet code of the preparation just made from the selection, with the replies
    // that its boxes returned (as RecordingDialogs keeps them) and the random state read just
    // before prepare(). Throws SheetCodeError for a selection or answer that no code holds.
    std::string codeFor(const FractionOperationSelection& selection,
                        const std::vector<std::string>& replies,
                        std::uint64_t randomStateBefore) const;
    // The code that pages() and keyPages() print in the footer ribbon; empty: none. Every
    // preparation clears it, so that a new sheet never shows the code of the one before.
    void setPrintedCode(std::string code) { printedCode_ = std::move(code); }

private:
    FractionOperationSelection prepared_; // the kind of the sheet, for its title
    FractionProblemTable FractionProblems;
    report::Report page_;
    std::string printedCode_;
};

static_assert(PrintableSheet<FractionOperationSheet, FractionOperationSelection>);
