// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupGuard.h"

#include <exception>

// Calls run once and turns a thrown exception into one showError call; std::exception is caught
// first to keep its text.
void runShowingErrors(const std::function<void()>& run,
                      const std::function<void(const std::string&)>& showError) {
    try {
        run();
    } catch (const std::exception& error) {
        showError(error.what());
    } catch (...) {
        showError(std::string());
    }
}
