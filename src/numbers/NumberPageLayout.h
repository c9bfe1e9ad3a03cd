// SPDX-License-Identifier: GPL-3.0-or-later
// The number sheet as it is drawn. The sheet's cells keep their template boxes (a widened
// left column is 1000 px wide, beyond the page); this copy gives every item text the room
// it really has, so that no word is cut off at the page edge or under the other column.
#pragma once

#include "numbers/NumberTemplate.h"
#include "report/Report.h"

#include <string>
#include <vector>

// One item text fitted into a room of the given size in pixels: the largest font size up
// to largestSize at which it fits on one line, or on two lines broken at a blank (after a
// group name or a comma where that fits; the second line set in under the text).
struct FittedText {
    std::vector<std::string> lines;
    int pixelSize = 0;
    double height = 0; // pixels the lines need
};
FittedText fitItemText(const std::string& text, double widthPx, double heightPx,
                       int largestSize = number_template::itemFontPixels);

// A copy of the filled sheet for preview, printing and PDF: each item cell ends at the
// band's right edge and, when the right column of its row carries text, before that
// column; when a text is too long for its room, all items are set in one smaller size,
// on two lines where needed, each within its own row.
report::Report printableNumberPage(const report::Report& sheet);
