// SPDX-License-Identifier: GPL-3.0-or-later
// The column arithmetic sheet of one window, without any screen: the problem table
// ColumnProblems, the two templates, the preparation (empty the table, find the kind by
// its exact texts, ask, draw, set rule and sign), the fillers that copy the table into a
// copy of a template, and the sheet-header step. The window and the command line both
// drive it.
#pragma once

#include "column/ColumnKinds.h"
#include "column/ColumnProblems.h"
#include "common/Dialogs.h"
#include "common/ListSelection.h"
#include "common/Random.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetSession.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The texts of the window's two lists.
struct ColumnSelection {
    std::string operation; // ComboBox1
    std::string kind;      // ComboBox2
};
template <> struct SelectionLists<ColumnSelection> {
    static constexpr std::array members{&ColumnSelection::operation, &ColumnSelection::kind};
};

// What a preparation passed to SetRuleAndSign.
struct RuleAndSign {
    int width = 0;
    std::string sign;
};

class ColumnSheet {
public:
    explicit ColumnSheet(ColumnPage page);

    // Empties the table, then runs the generator of the selected kind. A conversion error
    // or a refusal leaves the table empty and propagates; the templates keep their rule,
    // sign and header cells. The operation is kept for look and print, which show the
    // template of the operation last prepared.
    void prepare(const ColumnSelection& selection, Dialogs& dialogs, Random& random);

    // The teacher and date cells of both templates, and their title from the window's
    // caption, the prepared kind and the date.
    void applyHeader(const std::string& teacherName, const std::string& dateText);

    // Every rule of QuickRep1 becomes width pixels long, ending at the number cells' right
    // edge; every sign moves to the rule's left end and shows the sign text.
    void SetRuleAndSign(int width, const std::string& sign);
    // A copy of QuickRep1 with entries 1 to 50 copied into its number cells.
    report::Report FillColumnSheet() const;
    // A copy of QuickRep2 with the division entries copied into its dividend and divisor
    // cells.
    report::Report FillDivisionSheet() const;

    // Look and print: the template of the last prepared operation ("Bölme": QuickRep2,
    // otherwise QuickRep1), filled from the table and drawn with every problem standing
    // apart. The templates themselves keep empty number cells.
    std::vector<report::Report> pages() const;
    // The answer key: the sheet's page with every answer where the pupil writes it, or, where
    // that page cannot hold every answer readably, A4 pages of its own.
    std::vector<report::Report> keyPages() const;

    // The numbers the last preparation used after their fallbacks, then 1 or 0 for its Yes/No
    // question where the kind asks one; none before a preparation that asked.
    UsedAnswers usedAnswers() const { return usedAnswers_; }

    ColumnPage page() const { return page_; }
    const ColumnProblems& problems() const { return ColumnProblems_; }
    // What the last preparation passed to SetRuleAndSign; none after a division kind.
    const std::optional<RuleAndSign>& lastRuleAndSign() const { return lastRuleAndSign_; }
    report::Report& columnTemplate() { return QuickRep1_; }
    report::Report& divisionTemplate() { return QuickRep2_; }
    const report::Report& columnTemplate() const { return QuickRep1_; }
    const report::Report& divisionTemplate() const { return QuickRep2_; }

private:
    ColumnAnswers ask(const ColumnKind& kind, Dialogs& dialogs) const;
    // The page of the last prepared operation, filled.
    report::Report sheetPage() const;

    ColumnPage page_;
    std::string operation_;    // ComboBox1 at the last preparation
    ColumnSelection prepared_; // the kind of the sheet, for its title
    ColumnProblems ColumnProblems_;
    std::optional<RuleAndSign> lastRuleAndSign_;
    UsedAnswers usedAnswers_;
    report::Report QuickRep1_;
    report::Report QuickRep2_;
    // The A4 pages on which a key that the sheet's own page cannot hold is set.
    report::Report keyColumnPaper_;
    report::Report keyDivisionPaper_;
};

static_assert(PrintableSheet<ColumnSheet, ColumnSelection>);

// How the window's sheet and its code meet (ColumnSheetCode).
SheetCoding<ColumnSelection> columnSheetCoding(ColumnPage page);
