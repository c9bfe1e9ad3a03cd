// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WindowChrome.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Gives a window its fixed frame and size, and centres it when there is a primary screen.
Qt::WindowFlags fixedWindowFlags() {
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void fixSizeAndCentre(QWidget& window, const QSize& size) {
    window.setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // In a free area of 1920x1040 at the origin, a 207x213 window goes to (959 - 103, 519 -
        // 106) = (856, 413).
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}
