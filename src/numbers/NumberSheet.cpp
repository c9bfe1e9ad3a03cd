// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberSheet.h"

#include "common/Dialogs.h"
#include "common/Text.h"
#include "numbers/NumberKey.h"
#include "numbers/NumberKeyPage.h"
#include "numbers/NumberKinds.h"
#include "numbers/NumberPageLayout.h"
#include "numbers/NumberSheetCode.h"
#include "report/SheetFrame.h"

#include <cmath>
#include <utility>

namespace {
constexpr int minimumDigits = 1;
constexpr int maximumDigits = 9;
// Used for a count below 1; a count above 9 is cut to 9 instead.
constexpr int fallbackDigits = 3;
} // namespace

NumberSheet::NumberSheet() : page_(makeNumberTemplate()) {}

// The selection is stored before the generator runs, because ReadDigitCount takes the digit count
// from it. An exception from the generator skips FillNumberSheet, so the page and filledKind_
// still belong together.
void NumberSheet::prepare(const NumberSelection& selection, Dialogs& dialogs, Random& random) {
    selection_ = selection;
    LeftItems.fill("");
    RightItems.fill("");
    for (const auto& kind : numberKinds()) {
        if (selection.kind == kind.name) {
            kind.generate(*this, dialogs, random);
        }
    }
    // Runs even when no kind matched; the rows then carry their numbers alone.
    FillNumberSheet();
}

// Takes the kind from the stored selection, so it belongs after prepare.
void NumberSheet::applyHeader(const std::string& teacherName, const std::string& dateText) {
    applySheetHeader(page_, TemplateKind::Number, teacherName, dateText);
    page_.title = report::sheetTitle("Sayı Alıştırmaları", {selection_.kind}, dateText);
}

int NumberSheet::ReadDigitCount(Dialogs& dialogs) const {
    const int n = StrToInt(selection_.digitCount);
    if (n < minimumDigits) {
        dialogs.ShowMessage("Bu alıştırmalarda 1 sayısından daha küçük değer kabul "
                            "edilemeyeceğinden \ndolayı basamak sayısı 3 olarak işleme konmuştur");
        return fallbackDigits;
    }
    if (n > maximumDigits) {
        dialogs.ShowMessage("Bu alıştırmalarda 9 sayısından daha büyük değer kabul "
                            "edilemeyeceğinden \ndolayı basamak sayısı 9 olarak işleme konmuştur");
        return maximumDigits;
    }
    return n;
}

// Item 24 goes to LeftItems[24], item 25 to RightItems[1]. An item above 48 makes at() throw
// std::out_of_range; item 0 would land in the unused LeftItems[0].
void NumberSheet::StoreItem(int item, std::string text) {
    if (item <= number_template::rowCount) {
        LeftItems.at(static_cast<std::size_t>(item)) = std::move(text);
    } else {
        RightItems.at(static_cast<std::size_t>(item - number_template::rowCount)) = std::move(text);
    }
}

void NumberSheet::SetSheetTitle(std::string text) {
    page_.cell(number_template::TitleCell).setText(std::move(text));
}

// The width stays on the page's cells until the next call, so a generator that needs another width
// has to set it itself.
void NumberSheet::SetLeftColumnWidth(int pixels) {
    leftColumnWidth_ = pixels;
    // Millimetres to two places, as the template gives them: 87.31 and 264.58.
    const double width = std::round(report::pixelsToMm(pixels) * 100.0) / 100.0;
    for (int row = 1; row <= number_template::rowCount; ++row) {
        page_.cell(number_template::leftCellName(row)).box.width = width;
    }
}

// Call it once per filled item store: it puts the numbers into the stored texts themselves, so a
// second call would number them twice. Row 1 becomes "  1-) " on the left and "25-) " on the
// right; the two blanks stand in front of one-digit numbers.
void NumberSheet::FillNumberSheet() {
    using number_template::rowCount;
    for (int k = 1; k <= rowCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        LeftItems[at] = (k < 10 ? "  " : "") + decimal(k) + "-) " + LeftItems[at];
        RightItems[at] = decimal(k + rowCount) + "-) " + RightItems[at];
    }
    // Emptied after the numbering, since otherwise "25-) " to "48-) " would remain in the right
    // column.
    if (selection_.columns == OneColumn) {
        RightItems.fill("");
    }
    // Recorded apart from selection_, which already changes when a preparation starts; keyPages
    // needs the kind of the items now on the page.
    filledKind_ = selection_.kind;
    for (int k = 1; k <= rowCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        page_.cell(number_template::leftCellName(k)).setText(LeftItems[at]);
        page_.cell(number_template::rightCellName(k)).setText(RightItems[at]);
    }
}

// The fitting works on a copy, so page_ keeps its template boxes and full texts for keyPages.
std::vector<report::Report> NumberSheet::pages() const {
    return {printableNumberPage(page_)};
}

int copyCount(const NumberSelection& selection) {
    return StrToInt(selection.copies);
}

// One key for the sheet, however many copies are printed. It answers the items on the page,
// which a refused preparation leaves as they were, of the kind that filled them.
std::vector<report::Report> NumberSheet::keyPages() const {
    // Title and items are read back from the cells, not from LeftItems and RightItems, which
    // prepare empties before a generator can refuse.
    const std::string title = page_.cell(number_template::TitleCell).text();
    NumberColumnAnswers left;
    NumberColumnAnswers right;
    for (int row = 1; row <= number_template::rowCount; ++row) {
        const auto at = static_cast<std::size_t>(row);
        left[at] =
            numberItemAnswer(filledKind_, title,
                             bareItemText(page_.cell(number_template::leftCellName(row)).text()));
        right[at] =
            numberItemAnswer(filledKind_, title,
                             bareItemText(page_.cell(number_template::rightCellName(row)).text()));
    }
    // Starts from the same fitted page as pages(), so the key follows the printed layout.
    return numberKeyPages(printableNumberPage(page_), filledKind_, left, right);
}

SheetCoding<NumberSelection> numberSheetCoding() {
    // The used answers are ignored because the code depends on the selection and the random state
    // alone.
    return {.code = [](const NumberSelection& selection, const UsedAnswers&,
                       std::uint64_t state) { return numberSheetCode(selection, state); },
            .selection = numberSelectionFromCode,
            .replies = nullptr};
}
