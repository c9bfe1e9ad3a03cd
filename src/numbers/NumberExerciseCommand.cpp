// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet sayi-alistirmalari: the number exercise window's lists filled from the
// options, then the same preparation and header step as "Yeni Hazırla".
#include "cli/ListOptions.h"
#include "cli/SheetCommand.h"
#include "cli/WindowSheet.h"
#include "common/Json.h"
#include "numbers/NumberKey.h"
#include "numbers/NumberPageLayout.h"
#include "numbers/NumberSheet.h"
#include "numbers/NumberSheetCode.h"
#include "report/SheetFrame.h"
#include "sheet/SheetCode.h"

namespace cli {
namespace {

// Rows count from 1, so row r lands at index r - 1. An empty cell keeps its place as an empty
// string, so lists made from the same column can be matched by index.
std::vector<std::string> cellTexts(const report::Report& page, std::string (*cellName)(int)) {
    std::vector<std::string> texts;
    for (int row = 1; row <= number_template::rowCount; ++row) {
        texts.push_back(page.cell(cellName(row)).text());
    }
    return texts;
}

class NumberExerciseCliSheet : public WindowSheet<NumberSheet, NumberSelection> {
public:
    NumberExerciseCliSheet(NumberSelection selection, SheetHeader header)
        : WindowSheet(std::move(selection), std::move(header), numberSheetCoding()) {}

    // The items go out as the page shows them, still with their numbers. addKey reads the same
    // cells, so its answers match leftItems and rightItems by position.
    JsonObject jsonObject() const override {
        const report::Report& page = sheet_.page();
        return headerJson(std::string(sheetWindowName(SheetWindow::NumberExercise)), page,
                          TemplateKind::Number)
            .add("title", page.cell(number_template::TitleCell).text())
            .addRaw("leftItems", jsonStringArray(cellTexts(page, number_template::leftCellName)))
            .addRaw("rightItems", jsonStringArray(cellTexts(page, number_template::rightCellName)))
            .add("leftColumnWidth", sheet_.leftColumnWidth());
    }

    // The answers to the items, unnumbered, in the cells' order; one key for all the copies.
    void addKey(JsonObject& object) const override {
        const report::Report& page = sheet_.page();
        const std::string title = page.cell(number_template::TitleCell).text();
        // The title goes along with each item because ordering and parity answers depend on the
        // instruction line: the same numbers are sorted up or down according to it. An empty item
        // gives an empty answer instead of being skipped, which keeps the positions.
        const auto answers = [&](std::string (*cellName)(int)) {
            std::vector<std::string> texts;
            for (const std::string& item : cellTexts(page, cellName)) {
                texts.push_back(numberItemAnswer(selection_.kind, title, bareItemText(item)));
            }
            return jsonStringArray(texts);
        };
        object.addRaw("leftKey", answers(number_template::leftCellName))
            .addRaw("rightKey", answers(number_template::rightCellName));
    }

    // "Yazdır" sends one print job per copy: the sheet's pages once each.
    std::vector<report::Report> pages() const override {
        // The coded pages are fetched once and the whole run is repeated, so copies stay collated:
        // two pages at three copies come out as 1, 2, 1, 2, 1, 2.
        const std::vector<report::Report> sheetPages = session_.codedPages();
        std::vector<report::Report> copies;
        for (int copy = copyCount(selection_); copy > 0; --copy) {
            copies.insert(copies.end(), sheetPages.begin(), sheetPages.end());
        }
        return copies;
    }
};

} // namespace

WindowCommand numberExerciseCommand() {
    WindowCommand command;
    command.name = sheetWindowName(SheetWindow::NumberExercise);
    command.description = "sayı alıştırmaları";
    // The options come from the same lists as the window's boxes, so a change to those rules
    // reaches both.
    command.options = listOptions(numberExerciseLists());
    command.formats = {Format::Json, Format::Pdf, Format::Svg};
    command.open = [](const OptionValues& options,
                      const SheetHeader& header) -> std::unique_ptr<HeadlessWindow> {
        return std::make_unique<NumberExerciseCliSheet>(
            chooseSelection<NumberSelection>(numberExerciseLists(), options), header);
    };
    // Here the selection is rebuilt from the code's content instead of the options; from there the
    // sheet takes the same constructor as in open. The answers stay empty.
    command.openFromCode = [](const SheetCodeContent& content, const SheetHeader& header) {
        return CodedWindow{.window = std::make_unique<NumberExerciseCliSheet>(
                               numberSelectionFromCode(content), header),
                           .answers = {}};
    };
    return command;
}

} // namespace cli
