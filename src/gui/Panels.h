// SPDX-License-Identifier: GPL-3.0-or-later
// The raised panels at the top and foot of the launcher and of every worksheet window.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A raised panel with its text centred.
QLabel* makePanel(QWidget* parent, const char* name, const QString& text, const QRect& box);

// The top panel, "Panel1": the publisher's site name in blue, Comic Sans MS at 16 pixels.
QLabel* makePublisherPanel(QWidget* parent, const QRect& box);
