// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/ValueConversion.h"

#include "web/PageSession.h"

#include <exception>

namespace web {

using emscripten::val;

std::vector<std::string> stringsOf(const val& array, const char* what) {
    std::vector<std::string> texts;
    if (array.isUndefined() || array.isNull()) {
        return texts;
    }
    if (!val::global("Array").call<bool>("isArray", array)) {
        val::global("TypeError").new_(val(std::string(what) + ": an array is expected")).throw_();
    }
    const auto count = array["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const val item = array[i];
        if (item.typeOf().as<std::string>() != "string") {
            val::global("TypeError")
                .new_(val(std::string(what) + ": every item must be a string"))
                .throw_();
        }
        texts.push_back(item.as<std::string>());
    }
    return texts;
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
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), data));
}

val refusal(const std::string& message) {
    val object = val::object();
    object.set("ok", false);
    object.set("message", message);
    return object;
}

val answered(const std::function<val()>& call) {
    val object = val::undefined();
    try {
        object = call();
    } catch (...) {
        return refusal(pageMessage(std::current_exception()));
    }
    object.set("ok", true);
    return object;
}

} // namespace web
