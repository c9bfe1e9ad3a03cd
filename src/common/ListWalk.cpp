// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ListWalk.h"

#include <algorithm>

// Keeps a window's lists as plain values: openingWalk makes the first walk, and chooseInWalk takes
// a walk and returns the next one. The shown states and the given values run parallel to the
// rules, so one index serves all three.
ListWalk openingWalk(const WindowLists& lists) {
    return {.lists = openingLists(lists),
            .given = GivenValues(lists.size()),
            .prepareEnabled = false,
            .disablesLookAndPrint = false};
}

ListWalk chooseInWalk(const WindowLists& lists, ListWalk walk, std::size_t index,
                      const std::string& item) {
    // Reset before the checks, so a choice that is turned away also returns with this flag false.
    walk.disablesLookAndPrint = false;
    if (index >= lists.size() || index >= walk.lists.size() || !walk.lists[index].enabled) {
        return walk;
    }
    const std::vector<std::string>& items = walk.lists[index].items;
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        return walk;
    }
    walk.lists[index].chosen = item;
    walk.given.resize(lists.size());
    walk.given[index] = item;
    ListChoices choices;
    for (const ListState& list : walk.lists) {
        choices.push_back(list.chosen);
    }
    const ListChange change = choiceMade(lists, index, choices);
    // A refill replaces the whole state, so the old choice goes with the old items; its given
    // value must go too.
    for (const ListChange::Refill& refill : change.refills) {
        walk.lists[refill.list] = refill.state;
        walk.given[refill.list].reset();
    }
    if (change.prepareEnabled) {
        walk.prepareEnabled = *change.prepareEnabled;
    }
    walk.disablesLookAndPrint = change.disablesLookAndPrint;
    return walk;
}
