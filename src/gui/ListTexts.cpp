// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ListTexts.h"

#include <QComboBox>

QStringList itemList(const std::vector<std::string>& texts) {
    QStringList items;
    for (const auto& text : texts) {
        items << QString::fromStdString(text);
    }
    return items;
}

void refillList(QComboBox* list, const std::vector<std::string>& texts) {
    list->clear();
    list->addItems(itemList(texts));
    // Qt selects the first item when an empty list is filled, so the selection must be cleared
    // after adding.
    list->setCurrentIndex(-1);
}

std::string currentText(const QComboBox* list) {
    return list->currentIndex() < 0 ? std::string() : list->currentText().toStdString();
}

// A list with nothing chosen still gives an empty text, so each result keeps its list's index.
std::vector<std::string> currentTexts(const std::vector<QComboBox*>& lists) {
    std::vector<std::string> texts;
    for (const QComboBox* list : lists) {
        texts.push_back(currentText(list));
    }
    return texts;
}
