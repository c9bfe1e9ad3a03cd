// SPDX-License-Identifier: GPL-3.0-or-later
// What a window remembers of its lists between runs: the items the teacher chose, in the
// order of the window's rules, empty where a list shows only what the window put there
// itself (nothing, or its default). Chosen again in window order they bring the window back.
#pragma once

#include "common/ListRules.h"

#include <cstddef>
#include <string>

// The teacher's choices after choosing `item` in list `chosen`: the lists that the choice
// empties and refills lose theirs.
ListChoices withChoice(const WindowLists& lists, ListChoices teacherChoices, std::size_t chosen,
                       std::string item);

// The saved choices that can be made again in window order, each one offered by its list once
// the ones before it are made. From the first that its list does not offer, none: those lists
// stay as the earlier choices leave them.
ListChoices restorableChoices(const WindowLists& lists, const ListChoices& saved);
