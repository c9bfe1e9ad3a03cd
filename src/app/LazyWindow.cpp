// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LazyWindow.h"

// Makes the window on demand and keeps it; null without a maker.
QWidget* LazyWindow::get() const {
    if (window_ == nullptr && make_) {
        window_.reset(make_());
    }
    return window_.get();
}
