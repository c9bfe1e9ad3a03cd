// SPDX-License-Identifier: GPL-3.0-or-later
// The one description of each window's lists, read both ways: every way a teacher can go
// down a window's lists, once each and top to bottom, ends with "Yeni Hazırla" enabled exactly
// when the same choices, given as options, are what the command accepts.
#include "common/ListRules.h"
#include "column/ColumnLists.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionOperationLists.h"
#include "numbers/NumberExerciseLists.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window as the teacher leaves it, and the options that say the same choices.
struct Walk {
    std::vector<ListState> lists;
    bool prepareEnabled = false;
    GivenValues given;
};

ListChoices choicesOf(const Walk& walk) {
    ListChoices choices;
    for (const ListState& list : walk.lists) {
        choices.push_back(list.chosen);
    }
    return choices;
}

// Choosing `item` in list `index`, as the window's change handler applies it.
Walk choose(const WindowLists& rules, Walk walk, std::size_t index, const std::string& item) {
    walk.lists[index].chosen = item;
    walk.given[index] = item;
    const ListChange change = choiceMade(rules, index, choicesOf(walk));
    for (const ListChange::Refill& refill : change.refills) {
        walk.lists[refill.list] = refill.state;
    }
    if (change.prepareEnabled) {
        walk.prepareEnabled = *change.prepareEnabled;
    }
    return walk;
}

// Every walk from list `index` on: each list left as it is or one of its items chosen.
void everyWalk(const WindowLists& rules, const Walk& walk, std::size_t index,
               const std::function<void(const Walk&)>& visit) {
    if (index == rules.size()) {
        visit(walk);
        return;
    }
    everyWalk(rules, walk, index + 1, visit);
    if (walk.lists[index].enabled) {
        for (const std::string& item : walk.lists[index].items) {
            everyWalk(rules, choose(rules, walk, index, item), index + 1, visit);
        }
    }
}

const struct {
    const char* window;
    const WindowLists& (*rules)();
    int walks; // so that a table that offers nothing cannot pass
} windows[] = {
    {"column", columnLists, 1 + 4 + 16},
    {"fraction operation", fractionOperationLists, 1 + 4 + 8 + 12},
    {"fraction exercise", fractionExerciseLists, (1 + 8 + 6 * 4) * 3},
    {"number", numberExerciseLists, 7 * 10 * 3 * 21},
};

TEST(ListRules, TheCommandAcceptsWhatTheWindowPrepares) {
    for (const auto& w : windows) {
        const WindowLists& rules = w.rules();
        Walk opened{openingLists(rules), false, GivenValues(rules.size())};
        int walks = 0;
        everyWalk(rules, opened, 0, [&](const Walk& walk) {
            ++walks;
            const ChoicesFromOptions command = choicesFromOptions(rules, walk.given);
            ASSERT_EQ(command.refusal.empty(), walk.prepareEnabled)
                << w.window << ": " << command.refusal;
            if (walk.prepareEnabled) {
                EXPECT_EQ(command.choices, choicesOf(walk)) << w.window;
            }
        });
        EXPECT_EQ(walks, w.walks) << w.window;
    }
}

TEST(ListRules, EveryDefaultIsAnItemOfItsOpeningList) {
    for (const auto& w : windows) {
        for (const ListState& list : openingLists(w.rules())) {
            if (!list.chosen.empty()) {
                EXPECT_NE(std::find(list.items.begin(), list.items.end(), list.chosen),
                          list.items.end())
                    << w.window << ": " << list.chosen;
            }
        }
    }
}

} // namespace
