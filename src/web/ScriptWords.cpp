// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/ScriptWords.h"

namespace web {

using emscripten::val;

// Copies a JavaScript array of strings into C++ strings, checking the array first and then each
// item before it is converted. The first wrong item ends the call with a TypeError, so no partial
// list is returned: ["a", 5] fails at index 1.
std::vector<std::string> scriptWords(const val& words, const char* function) {
    if (!val::global("Array").call<bool>("isArray", words)) {
        val::global("TypeError")
            .new_(val(std::string(function) + ": an array of strings is expected"))
            .throw_();
    }
    const auto count = words["length"].as<unsigned>();
    std::vector<std::string> texts;
    texts.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const val word = words[i];
        if (word.typeOf().as<std::string>() != "string") {
            val::global("TypeError")
                .new_(val(std::string(function) + ": every word must be a string"))
                .throw_();
        }
        texts.push_back(word.as<std::string>());
    }
    return texts;
}

} // namespace web
