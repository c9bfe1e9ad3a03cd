// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RememberedLists.h"

#include <algorithm>
#include <utility>
#include <vector>

// Keeps a teacher's own choices consistent with the list rules: withChoice drops the choices that
// a new one empties, and restorableChoices replays saved ones from the opening state. The results
// hold no defaults, only what was chosen.
ListChoices withChoice(const WindowLists& lists, ListChoices teacherChoices, std::size_t chosen,
                       std::string item) {
    teacherChoices[chosen] = std::move(item);
    for (const ListChange::Refill& refill : choiceMade(lists, chosen, teacherChoices).refills) {
        teacherChoices[refill.list].clear();
    }
    return teacherChoices;
}

ListChoices restorableChoices(const WindowLists& lists, const ListChoices& saved) {
    std::vector<ListState> states = openingLists(lists);
    ListChoices shown;
    for (const ListState& state : states) {
        shown.push_back(state.chosen);
    }
    ListChoices restored(lists.size());
    for (std::size_t i = 0; i < lists.size() && i < saved.size(); ++i) {
        // The list keeps its opening or refilled state, and later lists are judged by that.
        if (saved[i].empty()) {
            continue;
        }
        const std::vector<std::string>& items = states[i].items;
        if (!states[i].enabled || std::find(items.begin(), items.end(), saved[i]) == items.end()) {
            // Later saved choices may rest on this one, so the replay ends and keeps what came
            // before.
            break;
        }
        restored[i] = saved[i];
        shown[i] = saved[i];
        for (ListChange::Refill& refill : choiceMade(lists, i, shown).refills) {
            shown[refill.list] = refill.state.chosen;
            states[refill.list] = std::move(refill.state);
        }
    }
    return restored;
}
