// SPDX-License-Identifier: GPL-3.0-or-later
// A window's drop-down lists kept to the window's list rules: filled as the window opens,
// then refilled, enabled and greyed after each choice, with "Yeni Hazırla", "Bak" and
// "Yazdır" following. The lists are handed over in the order of their rules.
#pragma once

#include "common/ListRules.h"

#include <QString>

#include <cstddef>
#include <vector>

class QComboBox;
class WorksheetFrame;

// The control name and the caption of the label beside it.
QString listName(const ListRule& rule);
QString listCaption(const ListRule& rule);

// The lists as the window opens: their items, the item chosen and which are greyed.
void openLists(const WindowLists& rules, const std::vector<QComboBox*>& lists);

// What choosing in list `chosen` does to the lists after it and to the window's buttons.
void followChoice(const WindowLists& rules, const std::vector<QComboBox*>& lists,
                  std::size_t chosen, WorksheetFrame& window);

// The texts chosen in the lists in order, each as the teacher would choose it, so that the
// window's handlers follow every choice; an empty text leaves its list without a choice.
void chooseAsTeacher(const std::vector<QComboBox*>& lists, const ListChoices& texts);
