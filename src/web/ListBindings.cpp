// SPDX-License-Identifier: GPL-3.0-or-later
// The windows and their lists for the page's forms, read from the window registry, each
// window's list rules and the side-by-side kinds table, so that the page offers what the
// windows offer and follows their rules without a copy of them in script.
#include "common/ListWalk.h"
#include "registry/WindowRegistry.h"
#include "sidebyside/SideBySideKinds.h"
#include "web/ValueConversion.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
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

val walkValue(const ListWalk& walk) {
    val lists = val::array();
    for (const ListState& state : walk.lists) {
        val list = val::object();
        list.set("items", web::arrayOf(state.items));
        list.set("enabled", state.enabled);
        list.set("chosen", state.chosen);
        lists.call<void>("push", list);
    }
    val given = val::array();
    for (const std::optional<std::string>& value : walk.given) {
        given.call<void>("push", value ? val(*value) : val::null());
    }
    val result = val::object();
    result.set("lists", lists);
    result.set("given", given);
    result.set("prepareEnabled", walk.prepareEnabled);
    result.set("disablesLookAndPrint", walk.disablesLookAndPrint);
    return result;
}

// The walk as walkValue gave it to the script, which hands it back unchanged.
ListWalk walkOf(const WindowLists& rules, const val& value) {
    ListWalk walk;
    const val lists = value["lists"];
    const val given = value["given"];
    if (!val::global("Array").call<bool>("isArray", lists) ||
        !val::global("Array").call<bool>("isArray", given) ||
        lists["length"].as<std::size_t>() != rules.size() ||
        given["length"].as<std::size_t>() != rules.size()) {
        val::global("TypeError").new_(val("a walk of this window's lists is expected")).throw_();
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const val list = lists[i];
        walk.lists.push_back({.items = web::stringsOf(list["items"], "walk.lists.items"),
                              .enabled = list["enabled"].as<bool>(),
                              .chosen = list["chosen"].as<std::string>()});
        const val item = given[i];
        walk.given.push_back(item.isNull() ? std::nullopt : std::optional(item.as<std::string>()));
    }
    walk.prepareEnabled = value["prepareEnabled"].as<bool>();
    return walk;
}

// { lists: [{ items, enabled, chosen }], given, prepareEnabled, disablesLookAndPrint }: the
// lists as the window opens.
val openingListWalk(const std::string& name) {
    return walkValue(openingWalk(listsNamed(name)));
}

// The walk after `item` was chosen in list `index`, as the window's change handler applies it.
val chooseInListWalk(const std::string& name, const val& walk, int index, const std::string& item) {
    const WindowLists& rules = listsNamed(name);
    if (index < 0) {
        val::global("TypeError").new_(val("a list's index is expected")).throw_();
    }
    return walkValue(
        chooseInWalk(rules, walkOf(rules, walk), static_cast<std::size_t>(index), item));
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
    emscripten::function("openingWalk", &openingListWalk);
    emscripten::function("chooseInWalk", &chooseInListWalk);
    emscripten::function("sideBySideMenu", &sideBySideMenu);
}
