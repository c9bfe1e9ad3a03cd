// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet kesirler: the fraction operation window without a screen.
#include "cli/ListOptions.h"
#include "cli/SheetCommand.h"
#include "cli/WindowSheet.h"
#include "common/Json.h"
#include "fraction/FractionOperationKey.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheet.h"
#include "fraction/FractionOperationSheetCode.h"
#include "report/SheetFrame.h"
#include "sheet/SheetCode.h"

#include <utility>

namespace cli {
namespace {

// Offers the fraction operation window as a command that works without a screen. The command's two
// openers build the same sheet object, one from command-line options and the other from the
// content of a sheet code. That object adds the window's own part to the shared handling: the
// problems and the answer key as JSON. Both are written from entry 1 onwards, so an element's
// place in one array matches its place in the other.
const std::string windowName(sheetWindowName(SheetWindow::FractionOperation));

class FractionOperationCliSheet
    : public WindowSheet<FractionOperationSheet, FractionOperationSelection> {
public:
    // Passes the operation window's coding to the base class, which ties this sheet to the
    // matching sheet code.
    FractionOperationCliSheet(FractionOperationSelection selection, SheetHeader header)
        : WindowSheet(std::move(selection), std::move(header), fractionOperationSheetCoding()) {}

    JsonObject jsonObject() const override {
        std::vector<std::string> problems;
        // The table is numbered from 1, so problem k becomes element k - 1 of the JSON array.
        for (int k = 1; k <= fractionProblemCount; ++k) {
            const FractionProblem& p = sheet_.problems()[static_cast<std::size_t>(k)];
            // The texts go out as stored. There is no separate field for the second whole part,
            // because it is contained in OperatorText, as in "+ 3".
            problems.push_back(JsonObject()
                                   .add("Numerator1", p.Numerator1)
                                   .add("Denominator1", p.Denominator1)
                                   .add("Whole1", p.Whole1)
                                   .add("OperatorText", p.OperatorText)
                                   .add("Numerator2", p.Numerator2)
                                   .add("Denominator2", p.Denominator2)
                                   .str());
        }
        // The elements are already serialized objects, so the array is added raw and not as a
        // quoted text.
        return headerJson(windowName, sheet_.page(), TemplateKind::Fraction)
            .addRaw("problems", jsonArray(problems));
    }

    // Each problem's result in lowest terms, as a mixed number when it is improper.
    void addKey(JsonObject& object) const override {
        // Worked out from the problem texts at each call. The key is numbered like the problems,
        // and its entry 0 is skipped in the same way.
        const std::vector<MixedNumberTexts> key = fractionOperationKey(sheet_.problems());
        std::vector<std::string> entries;
        for (int k = 1; k <= fractionProblemCount; ++k) {
            const MixedNumberTexts& entry = key[static_cast<std::size_t>(k)];
            entries.push_back(JsonObject()
                                  .add("Whole", entry.whole)
                                  .add("Numerator", entry.numerator)
                                  .add("Denominator", entry.denominator)
                                  .str());
        }
        object.addRaw("key", jsonArray(entries));
    }
};

} // namespace

// The options and the selection made from them both come from fractionOperationLists, so the
// command accepts the choices that the list rules define.
WindowCommand fractionOperationCommand() {
    WindowCommand command;
    command.name = windowName;
    command.description = "kesirlerle dört işlem (Kalemtas Kesir)";
    command.options = listOptions(fractionOperationLists());
    command.formats = {Format::Json, Format::Pdf, Format::Svg};
    // The selection is made before the sheet object is constructed, so a refused choice never
    // leads to a half-built window.
    command.open = [](const OptionValues& options,
                      const SheetHeader& header) -> std::unique_ptr<HeadlessWindow> {
        return std::make_unique<FractionOperationCliSheet>(
            chooseSelection<FractionOperationSelection>(fractionOperationLists(), options), header);
    };
    // The choices come from the code's content here, not from options. The answers are empty.
    command.openFromCode = [](const SheetCodeContent& content, const SheetHeader& header) {
        return CodedWindow{.window = std::make_unique<FractionOperationCliSheet>(
                               fractionOperationSelectionFromCode(content), header),
                           .answers = {}};
    };
    return command;
}

} // namespace cli
