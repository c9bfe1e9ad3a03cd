// SPDX-License-Identifier: GPL-3.0-or-later
// A window's drop-down lists as the tests read and use them.
#pragma once

#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

// The list's items in order.
inline QStringList items(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->itemText(i);
    }
    return out;
}

// The teacher picks an item: only an enabled list takes the choice, and the window hears of
// it as it would of a click.
inline void choose(QComboBox* list, const std::string& text) {
    ASSERT_TRUE(list->isEnabled()) << list->objectName().toStdString() << " " << text;
    const int index = list->findText(QString::fromStdString(text));
    ASSERT_GE(index, 0) << text;
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}
