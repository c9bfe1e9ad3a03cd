// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's page of a number exercise sheet: the page as it is printed, marked as the
// key, with each item's answer in the key's ink where the pupil writes it. A comparison's
// sign stands over the dots between its two numbers; every other answer follows its item in
// the same row, in a smaller size (down to 8 pt) or wrapped under the item where the row's
// room asks it, or on a second page where even that does not fit.
#pragma once

#include "numbers/NumberTemplate.h"
#include "report/Report.h"

#include <array>
#include <string>
#include <string_view>

namespace number_key_cells {
// The answer to the item of a row (1 … 24) of the left or right column, and the lines that
// continue it under the item.
std::string answer(bool leftColumn, int row);
std::string continuation(bool leftColumn, int row);
} // namespace number_key_cells

// The answers of one column, by row 1 … 24 (0 unused); an empty text draws nothing.
using NumberColumnAnswers = std::array<std::string, number_template::rowCount + 1>;

// The key of the printed page (printableNumberPage) of a sheet of the kind named as in the
// kind list: that page with every answer that fits there at 8 pt or more, and, when some do
// not, a second page with the numbers of those items where the items stand and their answers
// after them.
std::vector<report::Report> numberKeyPages(report::Report printedPage, std::string_view kind,
                                           const NumberColumnAnswers& left,
                                           const NumberColumnAnswers& right);
