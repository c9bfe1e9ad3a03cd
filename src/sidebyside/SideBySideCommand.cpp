// kalemtas-sheet yan-yana: chooses a kind as its menu item would, fills Edit1, the two lists
// and the check box, and presses "Ödev Hazırla >>" without writing Kalemtas.txt.
#include "cli/SheetCommand.h"
#include "common/Json.h"
#include "common/Text.h"
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/TextSheetFile.h"

namespace cli {

namespace {

class SideBySideCliSheet : public HeadlessWindow {
public:
    SideBySideCliSheet(const SideBySideKind& kind, SideBySideInputs inputs)
        : kind_(kind), inputs_(std::move(inputs)) {}

    void prepare(Dialogs&, Random& random) override {
        lines_ = prepareSideBySideLines(kind_, inputs_, random);
    }
    JsonObject jsonObject() const override {
        return JsonObject().add("window", "yan-yana").addRaw("lines", jsonStringArray(lines_));
    }
    std::string text() const override { return textSheetBytes(lines_); }

private:
    const SideBySideKind& kind_;
    SideBySideInputs inputs_;
    std::vector<std::string> lines_;
};

const SideBySideKind& chosenKind(const OptionValues& options) {
    std::vector<std::string> codes;
    for (const auto& kind : sideBySideKinds()) {
        codes.push_back(decimal(kind.code));
    }
    requireItem("--tur", options.value("--tur"), codes);
    return *findSideBySideKind(StrToInt(options.value("--tur")));
}

// The selected item of a list, which must be one the kind fills it with.
std::string listItem(const OptionValues& options, const std::string& option,
                     const SideBySideKind& kind, const SideBySideInput& list) {
    if (!options.given(option)) {
        return {};
    }
    if (!list.shown) {
        throw UsageError(option + ": " + decimal(kind.code) + " türünde bu liste gösterilmez");
    }
    requireItem(option, options.value(option), list.items);
    return options.value(option);
}

std::unique_ptr<HeadlessWindow> openSideBySide(const OptionValues& options, const SheetHeader&) {
    const SideBySideKind& kind = chosenKind(options);
    SideBySideInputs inputs;
    inputs.count = options.value("--sayi");
    if (inputs.count.size() > static_cast<std::size_t>(countLength)) {
        throw UsageError("--sayi: alıştırma sayısı kutusu en çok " + decimal(countLength) +
                         " karakter alır, verilen: '" + inputs.count + "'");
    }
    inputs.list1 = listItem(options, "--liste1", kind, kind.list1);
    inputs.list2 = listItem(options, "--liste2", kind, kind.list2);
    if (options.flag("--kutu")) {
        if (!kind.check.shown) {
            throw UsageError("--kutu: " + decimal(kind.code) + " türünde onay kutusu gösterilmez");
        }
        inputs.checked = true;
    }
    return std::make_unique<SideBySideCliSheet>(kind, std::move(inputs));
}

// Each kind's code with its place in the "İşlemler" menu: "101  Toplama › Tek basamaklı …".
std::vector<std::string> menuLines() {
    std::vector<std::string> lines;
    for (const auto& kind : sideBySideKinds()) {
        lines.push_back(decimal(kind.code) + "  " + std::string(kind.group) + " › " +
                        std::string(kind.item));
    }
    return lines;
}

} // namespace

WindowCommand sideBySideCommand() {
    WindowCommand command;
    command.name = "yan-yana";
    command.description = "yan yana metin alıştırmaları (Kalemtas.txt)";
    command.options = {
        {"--tur", "alıştırma türü, menüdeki kod (aşağıda): 101 … 603", true, ""},
        {"--sayi", "alıştırma sayısı (Edit1)", true, ""},
        {"--liste1", "ilk listede seçilen değer (ComboBox1)", true, ""},
        {"--liste2", "ikinci listede seçilen değer (ComboBox2)", true, ""},
        {"--kutu", "onay kutusu işaretli (CheckBox1)", false, ""},
    };
    command.helpLines = menuLines();
    command.formats = {Format::Json, Format::Text};
    command.takesAnswerKey = false; // its key lines are not written yet
    command.open = openSideBySide;
    return command;
}

} // namespace cli
