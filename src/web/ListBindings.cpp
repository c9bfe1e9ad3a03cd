// SPDX-License-Identifier: GPL-3.0-or-later
// The windows and their lists for the page's forms, read from the window registry, each
// window's list rules and the side-by-side kinds table, so that the page offers what the
// windows offer and follows their rules without a copy of them in script.
#include "registry/WindowRegistry.h"
#include "sheet/SheetCode.h"
#include "sidebyside/SideBySideKinds.h"
#include "web/ValueConversion.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

namespace {

using emscripten::val;

const WindowEntry* entryNamed(const std::string& name) {
    for (const WindowEntry& entry : windowEntries()) {
        if (entry.command == name) {
            return &entry;
        }
    }
    return nullptr;
}

const WindowLists& listsNamed(const std::string& name) {
    const WindowEntry* entry = entryNamed(name);
    if (entry == nullptr || entry->lists == nullptr) {
        val::global("TypeError").new_(val("no window of lists is named " + name)).throw_();
    }
    return entry->lists();
}

// [{ name, title, lists }]: every window in the order codes number them; `lists` tells a
// window whose selection is its lists from the side-by-side window of kinds.
val pageWindows() {
    val windows = val::array();
    for (const WindowEntry& entry : windowEntries()) {
        val window = val::object();
        window.set("name", std::string(entry.command));
        window.set("title", std::string(entry.title));
        window.set("lists", entry.lists != nullptr);
        windows.call<void>("push", window);
    }
    return windows;
}

// [{ control, caption, option }]: the window's lists in window order.
val windowLists(const std::string& name) {
    val lists = val::array();
    for (const ListRule& rule : listsNamed(name)) {
        val list = val::object();
        list.set("control", std::string(rule.control));
        list.set("caption", std::string(rule.caption));
        list.set("option", std::string(rule.option));
        lists.call<void>("push", list);
    }
    return lists;
}

val stateValue(const ListState& state) {
    val list = val::object();
    list.set("items", web::arrayOf(state.items));
    list.set("enabled", state.enabled);
    list.set("chosen", state.chosen);
    return list;
}

// The lists after list `changed` was chosen in (-1: as the window opens, the choices
// ignored): { lists: [{ items, enabled, chosen }], ready, disablesLookAndPrint }. A later list
// that the choice refills is left without a choice, as the window leaves it; a choice no longer
// offered is dropped. `ready`: "Yeni Hazırla" may prepare these choices.
val listStates(const std::string& name, const val& given, int changed) {
    const WindowLists& lists = listsNamed(name);
    std::vector<ListState> states;
    bool disables = false;
    if (changed < 0) {
        states = openingLists(lists);
    } else {
        ListChoices choices = web::stringsOf(given, "listStates");
        choices.resize(lists.size());
        if (static_cast<std::size_t>(changed) < lists.size()) {
            const ListChange change = choiceMade(lists, static_cast<std::size_t>(changed), choices);
            for (const ListChange::Refill& refill : change.refills) {
                choices[refill.list].clear();
            }
            disables = change.disablesLookAndPrint;
        }
        for (std::size_t i = 0; i < lists.size(); ++i) {
            ListState state;
            state.items = lists[i].items(choices);
            state.enabled = !state.items.empty() || lists[i].whenEmpty == EmptyList::StaysEnabled;
            const bool offered =
                std::find(state.items.begin(), state.items.end(), choices[i]) != state.items.end();
            state.chosen = offered ? choices[i] : std::string();
            choices[i] = state.chosen;
            states.push_back(std::move(state));
        }
    }
    GivenValues values;
    val shown = val::array();
    for (const ListState& state : states) {
        values.push_back(state.chosen.empty() ? std::nullopt : std::optional(state.chosen));
        shown.call<void>("push", stateValue(state));
    }
    val result = val::object();
    result.set("lists", shown);
    result.set("ready", choicesFromOptions(lists, values).refusal.empty());
    result.set("disablesLookAndPrint", disables);
    return result;
}

val inputValue(const SideBySideInput& input) {
    val object = val::object();
    object.set("shown", input.shown);
    object.set("caption", std::string(input.caption));
    object.set("items", web::arrayOf(input.items));
    return object;
}

// { groups, kinds: [{ code, group, item, explanation, list1, list2, check }] }: the
// side-by-side window's menu, each input { shown, caption, items }.
val sideBySideMenu() {
    val groups = val::array();
    for (std::string_view group : sideBySideGroups()) {
        groups.call<void>("push", val(std::string(group)));
    }
    val kinds = val::array();
    for (const SideBySideKind& kind : sideBySideKinds()) {
        val object = val::object();
        object.set("code", kind.code);
        object.set("group", std::string(kind.group));
        object.set("item", std::string(kind.item));
        object.set("explanation", std::string(kind.explanation));
        object.set("list1", inputValue(kind.list1));
        object.set("list2", inputValue(kind.list2));
        object.set("check", inputValue(kind.check));
        kinds.call<void>("push", object);
    }
    val menu = val::object();
    menu.set("groups", groups);
    menu.set("kinds", kinds);
    menu.set("countLength", countLength);
    return menu;
}

} // namespace

EMSCRIPTEN_BINDINGS(kalemtas_lists) {
    emscripten::function("pageWindows", &pageWindows);
    emscripten::function("windowLists", &windowLists);
    emscripten::function("listStates", &listStates);
    emscripten::function("sideBySideMenu", &sideBySideMenu);
}
