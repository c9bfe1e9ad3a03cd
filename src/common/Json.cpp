// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Json.h"

#include <cstdio>

// Writes JSON text piece by piece, without a document tree. jsonString quotes and escapes; the
// object methods append to the one body_ through key(), and return the object so that calls can be
// chained. Values given as ready JSON are inserted unchanged, so their caller answers for their
// validity.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(ch));
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

void JsonObject::key(std::string_view key) {
    // An empty body means the first member, which takes no comma before it. Repeated keys are not
    // detected.
    if (!body_.empty()) {
        body_ += ",";
    }
    body_ += jsonString(key) + ":";
}

JsonObject& JsonObject::add(std::string_view key, std::string_view text) {
    this->key(key);
    body_ += jsonString(text);
    return *this;
}

JsonObject& JsonObject::add(std::string_view key, long long number) {
    this->key(key);
    body_ += std::to_string(number);
    return *this;
}

JsonObject& JsonObject::addNull(std::string_view key) {
    this->key(key);
    body_ += "null";
    return *this;
}

JsonObject& JsonObject::addRaw(std::string_view key, std::string_view json) {
    this->key(key);
    body_ += json;
    return *this;
}

std::string jsonArray(const std::vector<std::string>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += (i > 0 ? "," : "") + values[i];
    }
    return out + "]";
}

// Escapes each text first, because jsonArray joins its values as they are; an empty list gives [].
std::string jsonStringArray(const std::vector<std::string>& texts) {
    std::vector<std::string> values;
    values.reserve(texts.size());
    for (const auto& t : texts) {
        values.push_back(jsonString(t));
    }
    return jsonArray(values);
}
