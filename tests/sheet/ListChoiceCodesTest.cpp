// SPDX-License-Identifier: GPL-3.0-or-later
// The "none chosen" values of the list windows' codes agree with the list rules: a selection
// can be coded exactly when kalemtas-sheet's options would prepare it.
#include "column/ColumnLists.h"
#include "column/ColumnSheetCode.h"
#include "common/SheetCodeText.h"
#include "fraction/FractionExerciseLists.h"
#include "fraction/FractionExerciseSheetCode.h"
#include "fraction/FractionOperationLists.h"
#include "fraction/FractionOperationSheetCode.h"
#include "numbers/NumberExerciseLists.h"
#include "numbers/NumberSheetCode.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Codes a selection's texts; false when the code refuses them.
using CodeTexts = std::function<bool(const ListChoices& texts)>;

struct ListWindow {
    const char* name;
    const WindowLists& lists;
    CodeTexts code;
};

// Whether the lists' fields take the selection; a selection that the lists offer but the
// sheet refuses (rounding with one digit) counts as taken here.
bool codes(const std::function<void()>& build) {
    try {
        build();
        return true;
    } catch (const SheetCodeError& error) {
        return std::string_view(error.what()).starts_with("Bu kâğıt kodu hazırlanamayan");
    }
}

std::vector<ListWindow> listWindows() {
    return {
        {"column", columnLists(),
         [](const ListChoices& t) {
             return codes([&] { columnSheetCode(ColumnPage::Half, {t[0], t[1]}, {}, 0); });
         }},
        {"fraction operation", fractionOperationLists(),
         [](const ListChoices& t) {
             return codes([&] { fractionOperationSheetCode({t[0], t[1], t[2]}, 0); });
         }},
        {"fraction exercise", fractionExerciseLists(),
         [](const ListChoices& t) {
             return codes([&] { fractionExerciseSheetCode({t[0], t[1], t[2]}, 0); });
         }},
        {"number", numberExerciseLists(),
         [](const ListChoices& t) {
             return codes([&] { numberSheetCode({t[0], t[1], t[2], t[3]}, 0); });
         }},
    };
}

// Every combination of each list's items and "" (nothing chosen), as far as the earlier
// choices make them offered, and one text that no list offers.
void everyTexts(const WindowLists& lists, ListChoices& texts,
                const std::function<void(const ListChoices&)>& visit) {
    if (texts.size() == lists.size()) {
        visit(texts);
        return;
    }
    ListChoices full = texts;
    full.resize(lists.size());
    std::vector<std::string> candidates = lists[texts.size()].items(full);
    candidates.push_back("");
    candidates.push_back("Yok böyle");
    for (const std::string& candidate : candidates) {
        texts.push_back(candidate);
        everyTexts(lists, texts, visit);
        texts.pop_back();
    }
}

TEST(ListChoiceCodes, ASelectionIsCodedExactlyWhenTheOptionsPrepareIt) {
    for (const ListWindow& window : listWindows()) {
        ListChoices texts;
        int coded = 0;
        everyTexts(window.lists, texts, [&](const ListChoices& selection) {
            GivenValues given;
            for (const std::string& text : selection) {
                given.push_back(text.empty() ? std::nullopt : std::optional<std::string>(text));
            }
            const ChoicesFromOptions options = choicesFromOptions(window.lists, given);
            // An option left out takes the list's default; the code holds the chosen texts.
            const bool prepares = options.refusal.empty() && options.choices == selection;
            EXPECT_EQ(window.code(selection), prepares)
                << window.name << ": " << quotedList(selection) << " " << options.refusal;
            coded += prepares ? 1 : 0;
        });
        EXPECT_GT(coded, 0) << window.name;
    }
}

} // namespace
