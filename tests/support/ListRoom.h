// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a closed drop-down list the style leaves for its chosen item.
#pragma once

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

// The width the style gives the chosen item of a closed list.
inline int shownItemRoom(const QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    return list->style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
               .width() -
           2;
}
