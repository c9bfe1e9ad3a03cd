// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet window of the run that is made the first time it is reached (by the launcher's
// button, by "Kodla aç" or by name), so that start-up makes the launcher alone. Once made it
// lives as long as this holder, as a window made at start-up would.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class LazyWindow {
public:
    LazyWindow() = default;
    explicit LazyWindow(std::function<QWidget*()> make) : make_(std::move(make)) {}

    // The window, made now if it is reached for the first time. Reaching it changes nothing
    // that the run can tell from a window made earlier, hence const.
    QWidget* get() const;
    QWidget* operator->() const { return get(); }
    QWidget& operator*() const { return *get(); }

    // Whether the window has been made yet, without making it.
    bool made() const { return window_ != nullptr; }

private:
    std::function<QWidget*()> make_;
    mutable std::unique_ptr<QWidget> window_;
};
