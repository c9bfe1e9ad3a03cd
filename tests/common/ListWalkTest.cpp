// SPDX-License-Identifier: GPL-3.0-or-later
// The lists as a front end without widgets walks them (the web page): "Yeni Hazırla" follows
// the window's change handlers, what the teacher chose is what the command line would be
// given, and going back to an earlier list takes back the later choices it empties.
#include "common/ListWalk.h"
#include "column/ColumnLists.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionOperationLists.h"
#include "numbers/NumberExerciseLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every walk from list `index` on: each list left as it is or one of its items chosen.
void everyWalk(const WindowLists& rules, const ListWalk& walk, std::size_t index,
               const std::function<void(const ListWalk&)>& visit) {
    if (index == rules.size()) {
        visit(walk);
        return;
    }
    everyWalk(rules, walk, index + 1, visit);
    if (walk.lists[index].enabled) {
        for (const std::string& item : walk.lists[index].items) {
            everyWalk(rules, chooseInWalk(rules, walk, index, item), index + 1, visit);
        }
    }
}

TEST(ListWalk, PreparesExactlyWhatTheCommandAcceptsOfTheSameChoices) {
    for (const WindowLists* rules : {&columnLists(), &fractionOperationLists(),
                                     &fractionExerciseLists(), &numberExerciseLists()}) {
        const ListWalk opening = openingWalk(*rules);
        EXPECT_FALSE(opening.prepareEnabled);
        int walks = 0;
        everyWalk(*rules, opening, 0, [&](const ListWalk& walk) {
            ++walks;
            EXPECT_EQ(walk.prepareEnabled, choicesFromOptions(*rules, walk.given).refusal.empty())
                << (*rules)[0].option << " " << walk.lists[0].chosen;
        });
        EXPECT_GT(walks, 1);
    }
}

TEST(ListWalk, AnEarlierChoiceTakesBackTheLaterOnesItEmpties) {
    const WindowLists& rules = columnLists();
    ListWalk walk = chooseInWalk(rules, openingWalk(rules), 0, "Toplama");
    walk = chooseInWalk(rules, walk, 1, "Eldesiz Toplama");
    ASSERT_TRUE(walk.prepareEnabled);

    walk = chooseInWalk(rules, walk, 0, "Çarpma");
    EXPECT_EQ(walk.lists[1].chosen, "");
    EXPECT_FALSE(walk.given[1].has_value());
    EXPECT_FALSE(walk.prepareEnabled);
    EXPECT_TRUE(walk.disablesLookAndPrint);
    EXPECT_NE(std::find(walk.lists[1].items.begin(), walk.lists[1].items.end(), "Çarpım tablosu"),
              walk.lists[1].items.end());
    EXPECT_FALSE(choicesFromOptions(rules, walk.given).refusal.empty());
}

TEST(ListWalk, AnItemNotOfferedOrAGreyedListChangesNothing) {
    const WindowLists& rules = fractionOperationLists();
    const ListWalk chosen = chooseInWalk(rules, openingWalk(rules), 0, "Toplama");
    ASSERT_FALSE(chosen.lists[2].enabled);
    for (const auto& [index, item] : std::vector<std::pair<std::size_t, std::string>>{
             {0, "Üs Alma"}, {1, "Paydaları Eşit"}, {2, "Paydaları Eşit"}, {7, "Toplama"}}) {
        const ListWalk after = chooseInWalk(rules, chosen, index, item);
        EXPECT_EQ(after.given, chosen.given) << item;
        EXPECT_EQ(after.lists[1].chosen, chosen.lists[1].chosen) << item;
        EXPECT_EQ(after.prepareEnabled, chosen.prepareEnabled) << item;
    }
}

} // namespace
