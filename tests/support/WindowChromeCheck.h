// SPDX-License-Identifier: GPL-3.0-or-later
// The chrome that the launcher, the side-by-side window and the worksheet windows share:
// fixed size, system menu and minimise box but no maximise box, opened in the middle of the
// primary screen's free area.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

inline void expectSharedWindowChrome(const QWidget& window) {
    EXPECT_EQ(window.minimumSize(), window.size());
    EXPECT_EQ(window.maximumSize(), window.size());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Within a pixel each way: an odd size has no whole-pixel middle.
    const QPoint offCentre = window.geometry().center() - screen->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
}
