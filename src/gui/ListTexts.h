// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the windows' drop-down lists, between the core's strings and Qt's.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

class QComboBox;

// A list's items from the core's texts.
QStringList itemList(const std::vector<std::string>& texts);

// Empties the list and fills it with the texts, with nothing selected.
void refillList(QComboBox* list, const std::vector<std::string>& texts);

// The chosen item's text, or the empty text when nothing is chosen.
std::string currentText(const QComboBox* list);
// Each list's chosen text, in the lists' order.
std::vector<std::string> currentTexts(const std::vector<QComboBox*>& lists);
