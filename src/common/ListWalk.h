// SPDX-License-Identifier: GPL-3.0-or-later
// A window's lists as a teacher goes through them, one choice after another, for a front end
// that keeps no widgets of its own state (the web page): the lists as shown, which of them the
// teacher chose in, and the state of "Yeni Hazırla", each choice applied as the window's
// change handler applies it (choiceMade).
#pragma once

#include "common/ListRules.h"

#include <cstddef>
#include <string>
#include <vector>

struct ListWalk {
    std::vector<ListState> lists;
    // The items the teacher chose, one per list (none where the teacher chose nothing, or where
    // a later choice emptied the list): what the command line would be given.
    GivenValues given;
    bool prepareEnabled = false;
    // Whether the last choice disabled "Bak" and "Yazdır": the shown sheet no longer stands.
    bool disablesLookAndPrint = false;
};

// The lists as the window opens, "Yeni Hazırla" disabled.
ListWalk openingWalk(const WindowLists& lists);

// The walk after `item` is chosen in list `index`. An item the list does not offer, or a list
// that is greyed, leaves the walk as it was.
ListWalk chooseInWalk(const WindowLists& lists, ListWalk walk, std::size_t index,
                      const std::string& item);
