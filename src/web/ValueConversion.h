// SPDX-License-Identifier: GPL-3.0-or-later
// What the bindings share in handing values to and from the page's script.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <vector>

namespace web {

// The strings of a JavaScript array; none for undefined or null. Throws a TypeError in the
// page for anything else, naming `what`.
std::vector<std::string> stringsOf(const emscripten::val& array, const char* what);

// The words of a command line as the page's script hands them over; throws a TypeError in the
// page, naming `function`, for anything but an array of strings.
std::vector<std::string> scriptWords(const emscripten::val& words, const char* function);

// A JavaScript array of strings.
emscripten::val arrayOf(const std::vector<std::string>& texts);

// A copy of the bytes as a Uint8Array.
emscripten::val byteArray(const std::string& bytes);

// { ok: false, message }: a refusal the page shows as it is.
emscripten::val refusal(const std::string& message);

// The object that the call gives, with ok: true, or the refusal of what it threw, in the
// desktop's words: no exception of the core reaches the page.
emscripten::val answered(const std::function<emscripten::val()>& call);

} // namespace web
