// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side window's caption, which turns every three seconds to one of its three
// texts, drawing from the shared random source. The program starts it with the launcher, so
// that it draws from start-up on, also while the window is hidden or not made yet; the
// window shows the latest caption when it is made, and every later one.
#pragma once

#include "common/Random.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QTimer;

class CaptionRotation : public QObject {
public:
    // Turns every 3000 ms from now on.
    explicit CaptionRotation(Random& random, QObject* parent = nullptr);

    // One turn: draws the next caption and shows it on the window, if there is one.
    void turn();
    // The window takes the latest caption, if a turn has come yet, and every later one.
    void showOn(QWidget* window);

    QTimer* timer() const { return timer_; }

private:
    Random& random_;
    QTimer* timer_;
    std::optional<QString> caption_;
    QPointer<QWidget> window_;
};
