// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnCommand.h"

#include "cli/ListOptions.h"
#include "cli/WindowSheet.h"
#include "column/ColumnKey.h"
#include "column/ColumnLists.h"
#include "column/ColumnSheet.h"
#include "column/ColumnSheetCode.h"
#include "column/ColumnTemplates.h"
#include "common/Json.h"
#include "report/SheetFrame.h"
#include "sheet/SheetCode.h"

namespace cli {
namespace {

// Puts the column windows, full page and half page, behind the command line. One shared builder
// makes both commands, which differ in page, name and description. A command opens its sheet
// either from option values or from a decoded sheet code, and both ways end in the same sheet
// class. The base class runs the preparation; the JSON object and the answer key are then read
// from the prepared sheet, so they describe the last preparation.
class ColumnCliSheet : public WindowSheet<ColumnSheet, ColumnSelection> {
public:
    ColumnCliSheet(std::string window, ColumnPage page, ColumnSelection selection,
                   SheetHeader header)
        : WindowSheet(std::move(selection), std::move(header), columnSheetCoding(page), page),
          window_(std::move(window)) {}

    JsonObject jsonObject() const override {
        std::vector<std::string> problems;
        // Problems are counted from 1, so index 0 is skipped and problem 1 becomes the first
        // element of the JSON array.
        for (int k = 1; k <= columnProblemCount; ++k) {
            const ColumnProblem& p = sheet_.problems()[static_cast<std::size_t>(k)];
            problems.push_back(JsonObject()
                                   .add("FirstNumber", p.FirstNumber)
                                   .add("SecondNumber", p.SecondNumber)
                                   .str());
        }
        JsonObject object =
            headerJson(window_, sheet_.columnTemplate(), columnTemplateKind(sheet_.page()));
        object.addRaw("problems", jsonArray(problems));
        if (const auto& rule = sheet_.lastRuleAndSign()) {
            object.add("sign", rule->sign).add("ruleWidth", rule->width);
        } else {
            // Both keys are written as null when there is no rule and sign, so the object has the
            // same keys for every sheet.
            object.addNull("sign").addNull("ruleWidth");
        }
        return object;
    }

    // Entries 1 … 50 as "problems" has them: a long division's quotient and remainder, any
    // other operation's result; an empty problem's entry has its fields empty.
    void addKey(JsonObject& object) const override {
        // The key is worked out afresh from the sheet's problems and the selected operation, so
        // selection_ must still be the one the sheet was prepared with.
        const ColumnOperation operation = columnOperation(selection_.operation);
        const std::vector<ColumnKeyEntry> key =
            columnKey(sheet_.problems(), operation, columnProblemCount);
        std::vector<std::string> entries;
        for (int k = 1; k <= columnProblemCount; ++k) {
            const ColumnKeyEntry& entry = key[static_cast<std::size_t>(k)];
            JsonObject json;
            if (operation == ColumnOperation::Division) {
                json.add("Quotient", entry.quotient).add("Remainder", entry.remainder);
            } else {
                json.add("Result", entry.result);
            }
            entries.push_back(json.str());
        }
        object.addRaw("key", jsonArray(entries));
    }

private:
    std::string window_;
};

} // namespace

WindowCommand columnCommand(ColumnPage page, const std::string& description) {
    const std::string name(sheetWindowName(page == ColumnPage::Full ? SheetWindow::FullPageColumn
                                                                    : SheetWindow::HalfPageColumn));
    WindowCommand command;
    command.name = name;
    command.description = description;
    command.options = listOptions(columnLists());
    command.formats = {Format::Json, Format::Pdf, Format::Svg};
    // Page and name are captured by value because the command outlives this call. The selection is
    // read against the same columnLists() that supplied the options above.
    command.open = [page, name](const OptionValues& options,
                                const SheetHeader& header) -> std::unique_ptr<HeadlessWindow> {
        return std::make_unique<ColumnCliSheet>(
            name, page, chooseSelection<ColumnSelection>(columnLists(), options), header);
    };
    // Here the page comes from the code, not from this command, while the name stays the command's
    // own. The caller therefore has to pick the command that matches the code for the JSON's
    // window name to fit the page.
    command.openFromCode = [name](const SheetCodeContent& content, const SheetHeader& header) {
        return CodedWindow{
            .window = std::make_unique<ColumnCliSheet>(name, columnPageFromCode(content),
                                                       columnSelectionFromCode(content), header),
            .answers = columnRepliesFromCode(content)};
    };
    return command;
}

WindowCommand fullPageColumnCommand() {
    return columnCommand(ColumnPage::Full, "tam sayfa (A4) alt alta işlemler");
}

WindowCommand halfPageColumnCommand() {
    return columnCommand(ColumnPage::Half, "yarım sayfa (A5) alt alta işlemler");
}

} // namespace cli
