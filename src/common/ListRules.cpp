// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ListRules.h"

#include "common/Text.h"

#include <algorithm>

namespace {

// Applies a window's list rules in two ways: one choice at a time for a live window, and all at
// once for command-line values. Both read a list's items through its rule from a choices vector
// indexed like the rules, so earlier slots must be settled before a later list's items are read.
// choiceMade reports a change without storing it, and choicesFromOptions stops at the first
// refusal. A state filled here has nothing chosen yet, and is greyed only when it has no items and
// its rule does not keep it open.
ListState filled(const ListRule& rule, const ListChoices& choices) {
    ListState state;
    state.items = rule.items(choices);
    state.enabled = !state.items.empty() || rule.whenEmpty == EmptyList::StaysEnabled;
    return state;
}

// The later lists whose choice alone enables "Yeni Hazırla" in place of list `missing`:
// handled lists with items of their own (the number window's column list).
std::vector<std::size_t> alternativesTo(const WindowLists& lists, std::size_t missing) {
    std::vector<std::size_t> alternatives;
    for (std::size_t j = missing + 1; j < lists.size(); ++j) {
        if (lists[j].onChoice != OnChoice::Nothing && !lists[j].followsEarlier) {
            alternatives.push_back(j);
        }
    }
    return alternatives;
}

// The message for a list left without a choice that the window waits for, or the empty text
// when one of its alternatives is given instead.
std::string missingMessage(const WindowLists& lists, const GivenValues& given, std::size_t list,
                           const ListChoices& choices, const std::vector<std::string>& items) {
    const ListRule& rule = lists[list];
    const std::vector<std::size_t> alternatives = alternativesTo(lists, list);
    // A given alternative stands in for this list, whose choice then stays empty without a
    // refusal.
    if (std::any_of(alternatives.begin(), alternatives.end(),
                    [&](std::size_t j) { return given[j].has_value(); })) {
        return {};
    }
    std::string options(rule.option);
    for (std::size_t j : alternatives) {
        options += " ya da " + std::string(lists[j].option);
    }
    // With "--a" missing and "--b" its one alternative, this gives "--a ya da --b gereklidir; --a
    // için geçerli değerler: …": the items named belong to the missing list, not to the
    // alternative.
    if (!alternatives.empty()) {
        return options + " gereklidir; " + std::string(rule.option) +
               " için geçerli değerler: " + quotedList(items);
    }
    if (rule.missing == MissingChoice::NamingFirstChoice) {
        return options + ": \"" + choices.front() +
               "\" için gereklidir; geçerli değerler: " + quotedList(items);
    }
    return options + " gereklidir; geçerli değerler: " + quotedList(items);
}

// Chooses the given value, or the default, in one list; returns the refusal, if any.
std::string chooseInList(const WindowLists& lists, const GivenValues& given, std::size_t list,
                         ListChoices& choices) {
    const ListRule& rule = lists[list];
    const std::vector<std::string> items = rule.items(choices);
    if (const std::optional<std::string>& value = given[list]) {
        // Without refusal words, an empty list falls through to the lookup below, which refuses
        // the value and names no valid items.
        if (items.empty() && !rule.refusal.empty()) {
            return std::string(rule.option) + ": \"" + choices.front() + "\" için " + rule.refusal;
        }
        if (std::find(items.begin(), items.end(), *value) == items.end()) {
            return notOfferedMessage(rule.option, *value, items);
        }
        choices[list] = *value;
        return {};
    }
    choices[list] = std::string(rule.defaultItem);
    // A default is taken without being looked up in the items. With no default, a list that offers
    // nothing may stay unchosen.
    if (!choices[list].empty() || items.empty()) {
        return {};
    }
    return missingMessage(lists, given, list, choices, items);
}

} // namespace

std::vector<ListState> openingLists(const WindowLists& lists) {
    ListChoices choices(lists.size());
    std::vector<ListState> states;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        ListState state = filled(lists[i], choices);
        state.chosen = std::string(lists[i].defaultItem);
        // Stored before the next round, so later lists are filled as if the earlier defaults had
        // been chosen.
        choices[i] = state.chosen;
        states.push_back(std::move(state));
    }
    return states;
}

ListChange choiceMade(const WindowLists& lists, std::size_t chosen, ListChoices choices) {
    ListChange change;
    if (lists[chosen].onChoice == OnChoice::Nothing) {
        return change;
    }
    bool waiting = false;
    for (std::size_t j = chosen + 1; j < lists.size(); ++j) {
        if (lists[j].followsEarlier) {
            // Cleared before this list and the later ones are filled, so that a stale choice
            // cannot shape their items. The refilled state has nothing chosen, even where the rule
            // has a default.
            choices[j].clear();
            ListState state = filled(lists[j], choices);
            waiting = waiting || !state.items.empty();
            change.refills.push_back({j, std::move(state)});
        }
    }
    change.prepareEnabled = !waiting;
    change.disablesLookAndPrint = lists[chosen].onChoice == OnChoice::DisablesLookAndPrint;
    return change;
}

ChoicesFromOptions choicesFromOptions(const WindowLists& lists, const GivenValues& given) {
    ChoicesFromOptions result{ListChoices(lists.size()), {}};
    // The second pass can then read items from choices, defaults included, that the first pass has
    // settled.
    for (const bool following : {false, true}) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (lists[i].followsEarlier == following) {
                result.refusal = chooseInList(lists, given, i, result.choices);
                if (!result.refusal.empty()) {
                    return result;
                }
            }
        }
    }
    return result;
}

std::string quotedList(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        // The quotes make `out` non-empty after the first item, even if that item is empty, so the
        // comma is never lost.
        out += (out.empty() ? "\"" : ", \"") + item + "\"";
    }
    return out;
}

std::string notOfferedMessage(std::string_view option, const std::string& value,
                              const std::vector<std::string>& items) {
    return std::string(option) + ": geçerli değerler: " + quotedList(items) + ", verilen: '" +
           shownText(value) + "'";
}
