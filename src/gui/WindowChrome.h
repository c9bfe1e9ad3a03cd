// SPDX-License-Identifier: GPL-3.0-or-later
// The chrome that the launcher and every worksheet window share: a fixed border with the
// system menu and the minimise box only (no maximise box), a fixed size, and a place in
// the middle of the screen when first shown.
#pragma once

#include <QSize>
#include <Qt>

class QWidget;

// For the window's QWidget base: title, system menu, minimise and close, no maximise.
Qt::WindowFlags fixedWindowFlags();

// Fixes the window at the given size and centres it on the primary screen's free area.
void fixSizeAndCentre(QWidget& window, const QSize& size);
