// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/ValueConversion.h"

#include "web/PageSession.h"

#include <exception>

namespace web {

using emscripten::val;

namespace {

// The strings of an array, or a TypeError in the page in the caller's words.
std::vector<std::string> readStrings(const val& array, const std::string& notAnArray,
                                     const std::string& notAString) {
    // A lone string has a length too, so only isArray keeps "abc" from being read as three words.
    if (!val::global("Array").call<bool>("isArray", array)) {
        val::global("TypeError").new_(val(notAnArray)).throw_();
    }
    const auto count = array["length"].as<unsigned>();
    std::vector<std::string> texts;
    texts.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const val item = array[i];
        // A hole in the array reads as undefined and is refused here like a number.
        if (item.typeOf().as<std::string>() != "string") {
            val::global("TypeError").new_(val(notAString)).throw_();
        }
        texts.push_back(item.as<std::string>());
    }
    return texts;
}

} // namespace

std::vector<std::string> stringsOf(const val& array, const char* what) {
    // A request may leave out its flags or answers: a missing member counts as an empty list.
    if (array.isUndefined() || array.isNull()) {
        return {};
    }
    return readStrings(array, std::string(what) + ": an array is expected",
                       std::string(what) + ": every item must be a string");
}

std::vector<std::string> scriptWords(const val& words, const char* function) {
    // Unlike stringsOf, this has no way round for undefined or null: both fail the array check.
    return readStrings(words, std::string(function) + ": an array of strings is expected",
                       std::string(function) + ": every word must be a string");
}

val arrayOf(const std::vector<std::string>& texts) {
    val list = val::array();
    for (const std::string& text : texts) {
        list.call<void>("push", val(text));
    }
    return list;
}

val byteArray(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The view only points into the module's memory; constructing a new Uint8Array from it copies
    // the bytes, so the result stays valid after the string is gone.
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), data));
}

val refusal(const std::string& message) {
    val object = val::object();
    object.set("ok", false);
    object.set("message", message);
    return object;
}

val answered(const std::function<val()>& call) {
    // A placeholder until the call returns; a throw leaves through the refusal below.
    val object = val::undefined();
    try {
        object = call();
    } catch (...) {
        return refusal(pageMessage(std::current_exception()));
    }
    // Set last, so it replaces an ok the call may have set itself. The call must therefore return
    // an object, not null or undefined.
    object.set("ok", true);
    return object;
}

} // namespace web
