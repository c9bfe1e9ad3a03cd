// kalemtas-sheet sayi-alistirmalari: the number exercise window's lists filled from the
// options, then the same preparation and header step as "Yeni Hazırla".
#include "cli/SheetCommand.h"
#include "cli/WindowSheet.h"
#include "common/Json.h"
#include "numbers/NumberPageLayout.h"
#include "numbers/NumberSheet.h"
#include "report/SheetFrame.h"

namespace cli {
namespace {

std::vector<std::string> cellTexts(const report::Report& page, std::string (*cellName)(int)) {
    std::vector<std::string> texts;
    for (int row = 1; row <= number_template::rowCount; ++row) {
        texts.push_back(page.cell(cellName(row)).text());
    }
    return texts;
}

class NumberExerciseCliSheet : public WindowSheet<NumberSheet, NumberSelection> {
public:
    using WindowSheet::WindowSheet;

    std::string json() const override {
        const report::Report& page = sheet_.page();
        return headerJson("sayi-alistirmalari", page, TemplateKind::Number)
            .add("title", page.cell(number_template::TitleCell).text())
            .addRaw("leftItems", jsonStringArray(cellTexts(page, number_template::leftCellName)))
            .addRaw("rightItems", jsonStringArray(cellTexts(page, number_template::rightCellName)))
            .add("leftColumnWidth", sheet_.leftColumnWidth())
            .str();
    }

    // "Yazdır" sends one print job per copy: one page each.
    std::vector<report::Report> pages() const override {
        const report::Report page = printableNumberPage(sheet_.page());
        return std::vector<report::Report>(static_cast<std::size_t>(copyCount(selection_)), page);
    }
};

} // namespace

WindowCommand numberExerciseCommand() {
    WindowCommand command;
    command.name = "sayi-alistirmalari";
    command.description = "sayı alıştırmaları";
    command.options = {
        {"--islem", "işlem (ComboBox1), gerekli", true, ""},
        {"--basamak", "basamak sayısı (ComboBox3), 1 … 9, varsayılan 3", true, "3"},
        {"--sutun", "sütun (ComboBox2): \"Tek Sütun\" ya da \"İki Sütun\" (varsayılan)", true,
         TwoColumns},
        {"--kopya",
         "yazdırma sayısı (ComboBox4), 1 … 20, varsayılan 1; pdf: kopya başına bir "
         "sayfa",
         true, "1"},
    };
    command.formats = {Format::Json, Format::Pdf};
    command.open = [](const Selection& options,
                      const SheetHeader& header) -> std::unique_ptr<Sheet> {
        requireGiven(options, "--islem", kindItems());
        NumberSelection selection;
        selection.kind = options.value("--islem");
        selection.digitCount = options.value("--basamak");
        selection.columns = options.value("--sutun");
        selection.copies = options.value("--kopya");
        requireItem("--basamak", selection.digitCount, digitCountItems());
        requireItem("--sutun", selection.columns, columnItems());
        requireItem("--kopya", selection.copies, copyItems());
        return std::make_unique<NumberExerciseCliSheet>(std::move(selection), header);
    };
    return command;
}

} // namespace cli
