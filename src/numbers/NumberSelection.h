// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the number exercise window's four lists, as the window or the command line
// hands them to a preparation; the lists themselves are told in NumberExerciseLists.h.
#pragma once

#include "common/ColumnCount.h"
#include "common/ListSelection.h"
#include "numbers/NumberExerciseLists.h"

#include <array>
#include <string>

struct NumberSelection {
    std::string kind;                           // ComboBox1; empty while no kind is chosen
    std::string digitCount = defaultDigitCount; // ComboBox3
    std::string columns = TwoColumns;           // ComboBox2
    std::string copies = defaultCopies;         // ComboBox4
};
template <> struct SelectionLists<NumberSelection> {
    static constexpr std::array members{&NumberSelection::kind, &NumberSelection::digitCount,
                                        &NumberSelection::columns, &NumberSelection::copies};
};
