// kalemtas-sheet kesir-alistirmalari: the fraction exercise window without a screen.
#include "cli/SheetCommand.h"
#include "cli/WindowSheet.h"
#include "common/Json.h"
#include "fraction/FractionExerciseDraw.h"
#include "fraction/FractionExerciseGenerators.h"
#include "fraction/FractionExerciseSheet.h"
#include "report/SheetFrame.h"

namespace cli {
namespace {

constexpr const char* windowName = "kesir-alistirmalari";

class FractionExerciseCliSheet
    : public WindowSheet<FractionExerciseSheet, FractionExerciseSelection> {
public:
    using WindowSheet::WindowSheet;

    std::string json() const override {
        std::vector<std::string> problems;
        for (int k = 1; k <= exerciseProblemCount; ++k) {
            const ExerciseProblem& p = sheet_.problems()[k];
            problems.push_back(JsonObject()
                                   .add("Numerator", p.Numerator)
                                   .add("Denominator", p.Denominator)
                                   .add("WholePart", p.WholePart)
                                   .add("SideText", p.SideText)
                                   .str());
        }
        return headerJson(windowName, sheet_.page(), TemplateKind::Fraction)
            .add("title", sheet_.title())
            .addRaw("problems", jsonArray(problems))
            .add("columns", sheet_.columns())
            .str();
    }

    std::vector<report::Report> pages() const override { return {sheet_.page()}; }
};

// The window enables "Yeni Hazırla" only with a kind, and for all but the two conversion
// kinds only with a fraction kind; for those two its fraction kind list is empty and
// disabled, so a fraction kind given with them is refused too.
FractionExerciseSelection readSelection(const Selection& options) {
    requireGiven(options, "--islem", exerciseKindTexts());
    FractionExerciseSelection selection{options.value("--islem"), options.value("--tam-basit"),
                                        options.value("--sutun")};
    requireItem("--sutun", selection.columns, exerciseColumnTexts());
    const ExerciseKind* kind = exerciseKindFromText(selection.exerciseKind);
    if (!kind->usesFractionKind) {
        if (options.given("--tam-basit")) {
            throw UsageError("--tam-basit: \"" + selection.exerciseKind +
                             "\" için kesir türü seçilmez (liste boş ve kapalıdır)");
        }
        return selection;
    }
    if (!options.given("--tam-basit")) {
        throw UsageError(
            "--tam-basit: \"" + selection.exerciseKind +
            "\" için gereklidir; geçerli değerler: " + quotedList(fractionKindTexts()));
    }
    requireItem("--tam-basit", selection.fractionKind, fractionKindTexts());
    return selection;
}

} // namespace

WindowCommand fractionExerciseCommand() {
    WindowCommand command;
    command.name = windowName;
    command.description = "kesir alıştırmaları";
    command.options = {
        {"--islem", "alıştırma türü (ComboBox1), ör. \"Kesir Okuma\"", true, ""},
        {"--tam-basit",
         "kesir türü (ComboBox2): \"Basit Kesir\", \"Bileşik Kesir\", \"Tam Sayılı Kesir\", "
         "\"Karışık\"; çevirme türlerinde verilmez",
         true, ""},
        {"--sutun", "sütun sayısı (ComboBox3): \"Tek Sütun\" ya da \"İki Sütun\" (varsayılan)",
         true, "İki Sütun"},
    };
    command.formats = {Format::Json, Format::Pdf};
    command.open = [](const Selection& options,
                      const SheetHeader& header) -> std::unique_ptr<Sheet> {
        return std::make_unique<FractionExerciseCliSheet>(readSelection(options), header);
    };
    return command;
}

} // namespace cli
