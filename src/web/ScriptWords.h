// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a command line as the page's script hands them over: an array of strings.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace web {

// Throws a TypeError in the page, naming `function`, for anything but an array of strings.
std::vector<std::string> scriptWords(const emscripten::val& words, const char* function);

} // namespace web
