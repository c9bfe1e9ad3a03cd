// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one generator on a fresh sheet and returns its 48 item texts as stored, before the
// sheet numbers them, with the sheet's instruction line.
#pragma once

#include "common/Random.h"
#include "common/ScriptedDialogs.h"
#include "numbers/NumberKinds.h"
#include "numbers/NumberSheet.h"

#include <string>
#include <vector>

struct BareItems {
    std::vector<std::string> items; // items[0] is sheet item 1
    std::string title;
    int leftWidth = 0;
};

inline BareItems drawBareItems(NumberGenerator generate, int digits, Random& random) {
    NumberSheet sheet;
    NumberSelection selection;
    selection.digitCount = std::to_string(digits);
    ScriptedDialogs dialogs;
    sheet.prepare(selection, dialogs, random); // no kind chosen: nothing is drawn
    generate(sheet, dialogs, random);
    BareItems bare;
    for (int k = 1; k <= 24; ++k) {
        bare.items.push_back(sheet.LeftItems[static_cast<std::size_t>(k)]);
    }
    for (int k = 1; k <= 24; ++k) {
        bare.items.push_back(sheet.RightItems[static_cast<std::size_t>(k)]);
    }
    bare.title = sheet.page().cell("QRRichText25").text();
    bare.leftWidth = sheet.leftColumnWidth();
    return bare;
}
