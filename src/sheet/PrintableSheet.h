// SPDX-License-Identifier: GPL-3.0-or-later
// The contract that every printable sheet meets, so that the worksheet frame and the command
// line drive any of them alike: a preparation from the texts of its window's lists (with the
// boxes that ask and the one random source; a sheet that asks nothing ignores the boxes), the
// frame's header step, the pages that look and print show, and the answer key's pages, one
// per sheet. Both give filled copies: looking, printing or writing a PDF never changes the
// sheet, and the key draws nothing.
#pragma once

#include "common/Dialogs.h"
#include "common/Random.h"
#include "report/Report.h"

#include <concepts>
#include <string>
#include <vector>

template <typename Sheet, typename Selection>
concept PrintableSheet = requires(Sheet& sheet, const Sheet& prepared, const Selection& selection,
                                  Dialogs& dialogs, Random& random, const std::string& text) {
    sheet.prepare(selection, dialogs, random);
    sheet.applyHeader(text, text); // teacher's name, date text
    { prepared.pages() } -> std::same_as<std::vector<report::Report>>;
    { prepared.keyPages() } -> std::same_as<std::vector<report::Report>>;
};
