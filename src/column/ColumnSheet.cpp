// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnSheet.h"

#include "BuildInfo.h"
#include "column/ColumnKeyPage.h"
#include "column/ColumnPageFit.h"
#include "column/ColumnSheetCode.h"
#include "column/ColumnTemplates.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "report/SheetFrame.h"

// Turns a chosen kind of problem into a printable page and its answer key. prepare asks the
// questions and draws the problem table; SetRuleAndSign then writes the sign and rule length into
// the column template. Filling is const and works on copies, so the templates carry rules, signs
// and headers from one preparation to the next while their number cells stay as they were built.
// The title comes from the selection last prepared, so applyHeader has to run after prepare to
// name the new sheet. The key papers are A4 for either page size.
ColumnSheet::ColumnSheet(ColumnPage page)
    : page_(page), QuickRep1_(makeColumnTemplate(page)), QuickRep2_(makeDivisionTemplate(page)),
      keyColumnPaper_(makeColumnTemplate(ColumnPage::Full)),
      keyDivisionPaper_(makeDivisionTemplate(ColumnPage::Full)) {}

// Answers are stored by position, so the order of the kind's questions decides which number its
// draw and its rule width read. A ConversionError leaves from inside the loop, and no partial
// answers reach the caller.
ColumnAnswers ColumnSheet::ask(const ColumnKind& kind, Dialogs& dialogs) const {
    ColumnAnswers answers;
    for (const NumberQuestion& question : kind.questions) {
        const std::string typed =
            dialogs.InputBox(build::PublisherLabel, std::string(question.prompt),
                             std::string(question.defaultText[page_]));
        answers.numbers.push_back(question.answerValue(typed, page_));
    }
    if (!kind.yesNoQuestion.empty()) {
        answers.yes = dialogs.AskYesNo(build::PublisherLabel, std::string(kind.yesNoQuestion));
    }
    return answers;
}

// The operation and selection are stored before anything can fail, so after a refusal or a
// conversion error the sheet already belongs to the new operation, with an empty table.
void ColumnSheet::prepare(const ColumnSelection& selection, Dialogs& dialogs, Random& random) {
    operation_ = selection.operation;
    for (int k = 1; k <= columnProblemCount; ++k) {
        ColumnProblems_[static_cast<std::size_t>(k)] = {};
    }
    lastRuleAndSign_.reset();
    usedAnswers_.clear();
    prepared_ = selection;
    const ColumnKind* kind = findColumnKind(selection.operation, selection.kind);
    if (kind == nullptr) {
        return; // the window offers "Yeni Hazırla" only once a kind of the operation is chosen
    }
    const ColumnAnswers answers = ask(*kind, dialogs);
    // Recorded before the refusal check, so a refused preparation still reports the answers it
    // used; a conversion error leaves the list empty.
    usedAnswers_ = answers.numbers;
    // The Yes/No reply goes last: the numbers 4 and 3 followed by Yes give 4, 3, 1.
    if (!kind->yesNoQuestion.empty()) {
        usedAnswers_.push_back(answers.yes ? 1 : 0);
    }
    // Must come before the draws, which would otherwise be asked to pick from an empty range.
    if (kind->refusal != nullptr) {
        if (const char* message = kind->refusal(answers)) {
            throw PreparationRefused(message);
        }
    }
    // Drawn aside and stored whole, so a failure in a draw leaves the table empty.
    ColumnProblems drawn;
    // Entries past the count stay empty: a division on A4 fills 1 to 30 and leaves 31 to 50 blank.
    for (int k = 1; k <= kind->problemCount(page_); ++k) {
        const DrawnProblem problem = kind->draw(answers, random);
        drawn[static_cast<std::size_t>(k)] = {decimal(problem.first), decimal(problem.second)};
    }
    ColumnProblems_ = std::move(drawn);
    // A division skips this, so QuickRep1_ keeps the rule and sign of an earlier preparation while
    // lastRuleAndSign_ stays empty.
    if (kind->rule) {
        SetRuleAndSign(kind->rule->width(answers, page_), std::string(kind->rule->sign));
    }
}

void ColumnSheet::applyHeader(const std::string& teacherName, const std::string& dateText) {
    applySheetHeader(QuickRep1_, columnTemplateKind(page_), teacherName, dateText);
    applySheetHeader(QuickRep2_, divisionTemplateKind(page_), teacherName, dateText);
    applySheetHeader(keyColumnPaper_, columnTemplateKind(ColumnPage::Full), teacherName, dateText);
    applySheetHeader(keyDivisionPaper_, divisionTemplateKind(ColumnPage::Full), teacherName,
                     dateText);
    const char* caption = page_ == ColumnPage::Full ? "Tam Sayfa" : "Yarım Sayfa";
    QuickRep1_.title = report::sheetTitle(caption, {prepared_.operation, prepared_.kind}, dateText);
    QuickRep2_.title = QuickRep1_.title;
    keyColumnPaper_.title = QuickRep1_.title;
    keyDivisionPaper_.title = QuickRep1_.title;
}

void ColumnSheet::SetRuleAndSign(int width, const std::string& sign) {
    lastRuleAndSign_ = RuleAndSign{width, sign};
    for (int k = 1; k <= columnProblemCount; ++k) {
        // Measured from the column's fixed right edge, not from the old box, so repeated calls do
        // not add up. With the edge at pixel 120 and a width of 50, the rule starts at 70.
        const double left = report::pixelsToMm(columnRightEdgePixels(page_, k) - width);
        report::Cell& rule = QuickRep1_.cell(column_cells::rule(k));
        rule.box.left = left;
        rule.box.width = report::pixelsToMm(width);
        report::Cell& signCell = QuickRep1_.cell(column_cells::sign(k));
        signCell.box.left = left;
        signCell.setText(sign);
    }
}

report::Report ColumnSheet::FillColumnSheet() const {
    report::Report filled = QuickRep1_;
    for (int k = 1; k <= columnProblemCount; ++k) {
        const ColumnProblem& problem = ColumnProblems_[static_cast<std::size_t>(k)];
        filled.cell(column_cells::upper(k)).setText(problem.FirstNumber);
        filled.cell(column_cells::lower(k)).setText(problem.SecondNumber);
    }
    return filled;
}

report::Report ColumnSheet::FillDivisionSheet() const {
    report::Report filled = QuickRep2_;
    for (int k = 1; k <= divisionProblemCount(page_); ++k) {
        const ColumnProblem& problem = ColumnProblems_[static_cast<std::size_t>(k)];
        filled.cell(column_cells::dividend(k)).setText(problem.FirstNumber);
        filled.cell(column_cells::divisor(k)).setText(problem.SecondNumber);
    }
    return filled;
}

report::Report ColumnSheet::sheetPage() const {
    // Any other text, including the one held before the first preparation, selects the column
    // page.
    if (operation_ == "Bölme") {
        return fittedDivisionPage(FillDivisionSheet(), page_);
    }
    return fittedColumnPage(FillColumnSheet(), page_);
}

std::vector<report::Report> ColumnSheet::pages() const {
    return {sheetPage()};
}

// Starts from the same fitted page that pages returns and reads the stored table without drawing
// again, so the key matches the printed problems.
std::vector<report::Report> ColumnSheet::keyPages() const {
    if (operation_ == "Bölme") {
        return divisionKeyPages(sheetPage(), page_, ColumnProblems_, keyDivisionPaper_);
    }
    return columnKeyPages(sheetPage(), page_, ColumnProblems_, columnOperation(operation_),
                          keyColumnPaper_);
}

SheetCoding<ColumnSelection> columnSheetCoding(ColumnPage page) {
    return {.code =
                [page](const ColumnSelection& selection, const UsedAnswers& answers,
                       std::uint64_t state) {
                    return columnCodeOfAnswers(page, selection, answers, state);
                },
            .selection = columnSelectionFromCode,
            .replies = columnRepliesFromCode};
}
