// SPDX-License-Identifier: GPL-3.0-or-later
// A window whose selection is nothing but the texts of its lists says so once, beside its
// selection: which member holds which list's text, in the order of its list rules. The window,
// its code and its command all convert through these two functions.
#pragma once

#include "common/ListRules.h"

#include <cstddef>

// Specialised for each such selection with `members`: one pointer to member per list, in the
// order of the window's list rules.
template <typename Selection> struct SelectionLists;

// A selection that is its lists' texts.
template <typename Selection>
concept ListSelection = requires {
    SelectionLists<Selection>::members;
};

// The texts of the selection's lists, in the order of the rules.
template <ListSelection Selection> ListChoices listChoicesOf(const Selection& selection) {
    ListChoices choices;
    for (const auto member : SelectionLists<Selection>::members) {
        choices.push_back(selection.*member);
    }
    return choices;
}

// The selection of the lists' texts; lists past the end of `choices` keep their defaults.
template <ListSelection Selection> Selection selectionOf(const ListChoices& choices) {
    Selection selection;
    std::size_t list = 0;
    for (const auto member : SelectionLists<Selection>::members) {
        if (list < choices.size()) {
            selection.*member = choices[list];
        }
        ++list;
    }
    return selection;
}
