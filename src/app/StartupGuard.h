// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program's start-up and message loop so that no error escapes main(): an error's
// message (an empty one for an error of unknown kind) goes to the given box, and the run
// then ends normally.
#pragma once

#include <functional>
#include <string>

void runShowingErrors(const std::function<void()>& run,
                      const std::function<void(const std::string&)>& showError);
