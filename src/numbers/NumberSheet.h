// SPDX-License-Identifier: GPL-3.0-or-later
// The number exercise sheet without its window: the item store LeftItems / RightItems, the
// template QuickRepSayilar, the digit-count check, the preparation that runs a kind's
// generator, the filling of the sheet and its header step. The window and the command
// line both prepare through this class; it draws nothing itself.
#pragma once

#include "common/Dialogs.h"
#include "common/Random.h"
#include "numbers/NumberSelection.h"
#include "numbers/NumberTemplate.h"
#include "report/Report.h"
#include "sheet/PrintableSheet.h"
#include "sheet/SheetSession.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class NumberSheet {
public:
    static constexpr int itemCount = 2 * number_template::rowCount;

    NumberSheet();

    // "Yeni Hazırla" up to the header step: empties the items, runs the generator whose
    // kind name equals selection.kind (none when nothing is chosen) and fills the sheet.
    // A refusal or a conversion error leaves the items empty and the cells as they were.
    void prepare(const NumberSelection& selection, Dialogs& dialogs, Random& random);
    // The frame's header step on the teacher cell QRLabel53 and the date cell QRLabel54; the
    // page's title from the window's caption, the prepared kind and the date.
    void applyHeader(const std::string& teacherName, const std::string& dateText);

    // The digit count of ComboBox3, corrected to 1 … 9 with an information message.
    int ReadDigitCount(Dialogs& dialogs) const;
    // Sheet item 1 … 48: items 1 … 24 in LeftItems, 25 … 48 in RightItems.
    void StoreItem(int item, std::string text);
    // The instruction line's only text.
    void SetSheetTitle(std::string text);
    // Width of the left-column cells: 330 or 1000 px.
    void SetLeftColumnWidth(int pixels);
    // Numbers the items, empties the right column for "Tek Sütun" and writes the cells.
    void FillNumberSheet();

    int leftColumnWidth() const { return leftColumnWidth_; }
    const report::Report& page() const { return page_; }
    // Look and print: one page, the filled sheet as it is drawn (printableNumberPage). The
    // window prints it once per copy.
    std::vector<report::Report> pages() const;
    // The answer key: the sheet's page with every answer where the pupil writes it.
    std::vector<report::Report> keyPages() const;

    // Positions 1 … 24; position 0 is never used.
    std::array<std::string, number_template::rowCount + 1> LeftItems;
    std::array<std::string, number_template::rowCount + 1> RightItems;

private:
    NumberSelection selection_;
    std::string filledKind_; // the kind whose items the page shows
    report::Report page_;
    int leftColumnWidth_ = 330;
};

static_assert(PrintableSheet<NumberSheet, NumberSelection>);

// The copy count of ComboBox4: how many print jobs "Yazdır" sends.
int copyCount(const NumberSelection& selection);

// How the window's sheet and its code meet (NumberSheetCode); it asks nothing.
SheetCoding<NumberSelection> numberSheetCoding();
