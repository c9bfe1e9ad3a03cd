// kalemtas-sheet kesirler: the fraction operation window without a screen.
#include "cli/SheetCommand.h"
#include "cli/WindowSheet.h"
#include "common/Json.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheet.h"
#include "report/SheetFrame.h"

#include <utility>

namespace cli {
namespace {

constexpr const char* windowName = "kesirler";

class FractionOperationCliSheet
    : public WindowSheet<FractionOperationSheet, FractionOperationSelection> {
public:
    using WindowSheet::WindowSheet;

    std::string json() const override {
        std::vector<std::string> problems;
        for (int k = 1; k <= fractionProblemCount; ++k) {
            const FractionProblem& p = sheet_.problems()[static_cast<std::size_t>(k)];
            problems.push_back(JsonObject()
                                   .add("Numerator1", p.Numerator1)
                                   .add("Denominator1", p.Denominator1)
                                   .add("Whole1", p.Whole1)
                                   .add("OperatorText", p.OperatorText)
                                   .add("Numerator2", p.Numerator2)
                                   .add("Denominator2", p.Denominator2)
                                   .str());
        }
        return headerJson(windowName, sheet_.page(), TemplateKind::Fraction)
            .addRaw("problems", jsonArray(problems))
            .str();
    }

    std::vector<report::Report> pages() const override { return {sheet_.page()}; }
};

// The window enables "Yeni Hazırla" only with an operation and a kind, and for addition and
// subtraction only with a denominator rule; for the other two its rule list is empty and
// disabled, so a rule given with them is refused.
FractionOperationSelection readSelection(const Selection& options) {
    requireGiven(options, "--islem", fractionOperationTexts());
    requireGiven(options, "--tam-basit", operandKindTexts());
    const std::string& operation = options.value("--islem");
    if (operationUsesDenominatorRule(operation)) {
        requireGiven(options, "--payda", denominatorRuleTexts());
    } else if (options.given("--payda")) {
        throw UsageError("--payda: \"" + operation +
                         "\" için payda seçilmez (liste boş ve kapalıdır); yalnızca \"Toplama\" "
                         "ve \"Çıkarma\" için: " +
                         quotedList(denominatorRuleTexts()));
    }
    return {operation, options.value("--tam-basit"), options.value("--payda")};
}

} // namespace

WindowCommand fractionOperationCommand() {
    WindowCommand command;
    command.name = windowName;
    command.description = "kesirlerle dört işlem (Kalemtas Kesir)";
    command.options = {
        {"--islem", "ComboBox1 \"İşlem :\": " + quotedList(fractionOperationTexts()), true, ""},
        {"--tam-basit", "ComboBox2 \"Tam/Basit\": " + quotedList(operandKindTexts()), true, ""},
        {"--payda",
         "ComboBox3 \"Payda :\" (yalnızca Toplama ve Çıkarma): " +
             quotedList(denominatorRuleTexts()),
         true, ""},
    };
    command.formats = {Format::Json, Format::Pdf};
    command.open = [](const Selection& options,
                      const SheetHeader& header) -> std::unique_ptr<Sheet> {
        return std::make_unique<FractionOperationCliSheet>(readSelection(options), header);
    };
    return command;
}

} // namespace cli
