// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Keyboard.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <vector>

void pressWithEnter(QPushButton* button) {
    // Outside a dialog an auto-default button is pressed by Enter only when it has the
    // focus, which is what the teacher expects.
    button->setAutoDefault(true);
}

void orderTabsTopToBottom(QWidget* window) {
    struct Control {
        QWidget* widget;
        QPoint at;
    };
    std::vector<Control> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The lists' pop-ups are windows of their own, and labels take no focus.
        if (widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            controls.push_back({widget, widget->mapTo(window, QPoint(0, 0))});
        }
    }
    std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    if (controls.empty()) {
        return;
    }
    // The window's first focus is the control that follows the window itself in the chain.
    // Qt links only widgets that take the focus, so the window takes it for a moment.
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(window, controls.front().widget);
    window->setFocusPolicy(policy);
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
    }
}
