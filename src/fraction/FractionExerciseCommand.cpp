// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet kesir-alistirmalari: the fraction exercise window without a screen.
#include "cli/ListOptions.h"
#include "cli/SheetCommand.h"
#include "cli/WindowSheet.h"
#include "common/Json.h"
#include "fraction/FractionExerciseKey.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionExerciseSheet.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "report/SheetFrame.h"
#include "sheet/SheetCode.h"

namespace cli {
namespace {

// One string serves as the command's name and as the window name in the JSON header, so the two
// can't drift apart.
const std::string windowName(sheetWindowName(SheetWindow::FractionExercise));

// Both overrides only read: sheet_ holds the finished problems and selection_ the choices behind
// them, so the key can be worked out at any time without drawing again.
class FractionExerciseCliSheet
    : public WindowSheet<FractionExerciseSheet, FractionExerciseSelection> {
public:
    FractionExerciseCliSheet(FractionExerciseSelection selection, SheetHeader header)
        : WindowSheet(std::move(selection), std::move(header), fractionExerciseSheetCoding()) {}

    JsonObject jsonObject() const override {
        std::vector<std::string> problems;
        // Entry 0 of the table is unused, so the loop starts at 1 and problem 1 lands at index 0
        // of the JSON array.
        for (int k = 1; k <= exerciseProblemCount; ++k) {
            const ExerciseProblem& p = sheet_.problems()[k];
            problems.push_back(JsonObject()
                                   .add("Numerator", p.Numerator)
                                   .add("Denominator", p.Denominator)
                                   .add("WholePart", p.WholePart)
                                   .add("SideText", p.SideText)
                                   .str());
        }
        // The problems are already JSON text by now, hence addRaw for the array and add for the
        // plain values.
        return headerJson(windowName, sheet_.page(), TemplateKind::Fraction)
            .add("title", sheet_.title())
            .addRaw("problems", jsonArray(problems))
            .add("columns", sheet_.columns());
    }

    // Each problem's answer by the exercise it asks for; unused fields empty.
    void addKey(JsonObject& object) const override {
        const std::vector<ExerciseKeyEntry> key =
            fractionExerciseKey(sheet_.problems(), selection_.exerciseKind);
        std::vector<std::string> entries;
        for (int k = 1; k <= exerciseProblemCount; ++k) {
            // A problem without an answer still gets an object with empty fields, so "key" and
            // "problems" line up position by position.
            const ExerciseKeyEntry& entry = key[static_cast<std::size_t>(k)];
            entries.push_back(JsonObject()
                                  .add("Whole", entry.Whole)
                                  .add("Numerator", entry.Numerator)
                                  .add("Denominator", entry.Denominator)
                                  .add("Text", entry.Text)
                                  .str());
        }
        object.addRaw("key", jsonArray(entries));
    }
};

} // namespace

// Both ways of opening end in a FractionExerciseCliSheet; they differ only in where the selection
// comes from, the command's options or a sheet code.
WindowCommand fractionExerciseCommand() {
    WindowCommand command;
    command.name = windowName;
    command.description = "kesir alıştırmaları";
    command.options = listOptions(fractionExerciseLists());
    command.formats = {Format::Json, Format::Pdf, Format::Svg};
    // The options are resolved against the same fractionExerciseLists() that command.options was
    // built from; the two must stay on one source, or an offered value might not be found here.
    command.open = [](const OptionValues& options,
                      const SheetHeader& header) -> std::unique_ptr<HeadlessWindow> {
        return std::make_unique<FractionExerciseCliSheet>(
            chooseSelection<FractionExerciseSelection>(fractionExerciseLists(), options), header);
    };
    // The code's content alone yields the selection. The answers stay empty, as the key is
    // computed from the sheet's own problems.
    command.openFromCode = [](const SheetCodeContent& content, const SheetHeader& header) {
        return CodedWindow{.window = std::make_unique<FractionExerciseCliSheet>(
                               fractionExerciseSelectionFromCode(content), header),
                           .answers = {}};
    };
    return command;
}

} // namespace cli
