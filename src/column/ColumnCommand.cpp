#include "column/ColumnCommand.h"

#include "cli/WindowSheet.h"
#include "column/ColumnKinds.h"
#include "column/ColumnSheet.h"
#include "column/ColumnTemplates.h"
#include "common/Json.h"
#include "report/SheetFrame.h"

namespace cli {
namespace {

class ColumnCliSheet : public WindowSheet<ColumnSheet, ColumnSelection> {
public:
    ColumnCliSheet(std::string window, ColumnPage page, ColumnSelection selection,
                   SheetHeader header)
        : WindowSheet(std::move(selection), std::move(header), page), window_(std::move(window)) {}

    std::string json() const override {
        std::vector<std::string> problems;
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
            object.addNull("sign").addNull("ruleWidth");
        }
        return object.str();
    }

    // What "Yazdır" prints: the operation's template, filled from the table.
    std::vector<report::Report> pages() const override {
        return {sheet_.filledPage(selection_.operation)};
    }

private:
    std::string window_;
};

// The window enables "Yeni Hazırla" only once an operation and one of its kinds are chosen.
ColumnSelection readSelection(const Selection& options) {
    requireGiven(options, "--islem", columnOperationTexts());
    ColumnSelection selection{options.value("--islem"), options.value("--ozellik")};
    const std::vector<std::string> kinds = columnKindTexts(selection.operation);
    if (!options.given("--ozellik")) {
        throw UsageError("--ozellik: \"" + selection.operation +
                         "\" için gereklidir; geçerli değerler: " + quotedList(kinds));
    }
    requireItem("--ozellik", selection.kind, kinds);
    return selection;
}

} // namespace

WindowCommand columnCommand(ColumnPage page, const std::string& name,
                            const std::string& description) {
    WindowCommand command;
    command.name = name;
    command.description = description;
    command.options = {
        {"--islem", "işlem (ComboBox1): \"Toplama\", \"Çıkarma\", \"Çarpma\" ya da \"Bölme\"", true,
         ""},
        {"--ozellik", "işlemin türü (ComboBox2), ör. \"Eldesiz Toplama\"", true, ""},
    };
    command.formats = {Format::Json, Format::Pdf};
    command.open = [page, name](const Selection& options,
                                const SheetHeader& header) -> std::unique_ptr<Sheet> {
        return std::make_unique<ColumnCliSheet>(name, page, readSelection(options), header);
    };
    return command;
}

} // namespace cli
