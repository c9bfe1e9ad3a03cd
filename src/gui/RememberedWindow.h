// SPDX-License-Identifier: GPL-3.0-or-later
// A printable window's memory between runs: the teacher's name, one for all five windows, and
// the items the teacher chose in the window's lists.
#pragma once

#include "common/ListRules.h"

#include <string>
#include <vector>

class QComboBox;
class WorksheetFrame;

// Called at the end of the window's construction, once its own list handlers are connected:
// puts the remembered name into Edit1 and chooses the remembered items in window order, as
// the teacher would, so that every later list, "Yeni Hazırla", "Bak" and "Yazdır" follow
// those choices. From then on each name typed and each item chosen is remembered.
void rememberChoices(WorksheetFrame& window, const std::string& settingsFile,
                     const WindowLists& rules, const std::vector<QComboBox*>& lists);
