// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/CaptionRotation.h"

#include "sidebyside/SideBySideTexts.h"

#include <QTimer>

// A child timer calls turn(), which stores a random caption and titles the current window;
// showOn() switches windows and applies the stored caption, if there is one.
CaptionRotation::CaptionRotation(Random& random, QObject* parent)
    : QObject(parent), random_(random), timer_(new QTimer(this)) {
    timer_->setObjectName("Timer1");
    timer_->setInterval(3000);
    connect(timer_, &QTimer::timeout, this, [this] { turn(); });
    timer_->start();
}

void CaptionRotation::turn() {
    caption_ = QString::fromStdString(sideBySideCaption(random_.RandomBelow(3)));
    // The QPointer becomes null when the window is destroyed, so turns go on without one.
    if (window_ != nullptr) {
        window_->setWindowTitle(*caption_);
    }
}

void CaptionRotation::showOn(QWidget* window) {
    window_ = window;
    if (caption_) {
        window->setWindowTitle(*caption_);
    }
}
