// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ListOptions.h"

namespace cli {

// Turns a window's lists into command-line options, and the values given for those options back
// into checked choices, both in the order of the lists.
std::vector<WindowOption> listOptions(const WindowLists& lists) {
    std::vector<WindowOption> options;
    for (const ListRule& list : lists) {
        options.push_back({.name = std::string(list.option),
                           .help = list.help,
                           .takesValue = true,
                           .defaultValue = std::string(list.defaultItem)});
    }
    return options;
}

ListChoices chooseLists(const WindowLists& lists, const OptionValues& values) {
    GivenValues given;
    for (const ListRule& list : lists) {
        const std::string option(list.option);
        // An option that was left out still adds an entry, so that given keeps step with lists;
        // nullopt tells it from a value given as an empty text.
        given.push_back(values.given(option) ? std::optional(values.value(option)) : std::nullopt);
    }
    ChoicesFromOptions chosen = choicesFromOptions(lists, given);
    if (!chosen.refusal.empty()) {
        throw UsageError(chosen.refusal);
    }
    return std::move(chosen.choices);
}

} // namespace cli
