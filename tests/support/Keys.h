// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's keyboard in window tests: a control gets the focus as Tab would give it, then
// a key goes to whatever has the focus.
#pragma once

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// Shows the control's window, gives the control the focus and presses the key there.
inline void pressOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* window = control->window();
    window->show();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(window->focusWidget(), control) << control->objectName().toStdString();
    QTest::keyClick(window->focusWidget(), key, modifiers);
}

// How often the button was pressed by the key while it had the focus.
inline int pressesByKey(QPushButton* button, Qt::Key key) {
    QSignalSpy clicked(button, &QPushButton::clicked);
    pressOnFocused(button, key);
    return static_cast<int>(clicked.count());
}

// The controls that Tab reaches, in the order it reaches them from the window's start.
inline std::string tabOrder(QWidget* window) {
    QStringList names;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) != 0) {
            names << w->objectName();
        }
    }
    return names.join(QStringLiteral(", ")).toStdString();
}
