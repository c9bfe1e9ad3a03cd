// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON writer for the command line's one-object-per-line output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text as a JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string jsonString(std::string_view text);

// Builds one JSON object, keys in the order added.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, const char* text) {
        return add(key, std::string_view(text));
    }
    JsonObject& add(std::string_view key, long long number);
    JsonObject& add(std::string_view key, int number) {
        return add(key, static_cast<long long>(number));
    }
    JsonObject& addNull(std::string_view key);
    // A value that is already JSON (an array or an object).
    JsonObject& addRaw(std::string_view key, std::string_view json);
    std::string str() const { return "{" + body_ + "}"; }

private:
    void key(std::string_view key);
    std::string body_;
};

// An array of JSON values that are already written.
std::string jsonArray(const std::vector<std::string>& values);
// An array of strings.
std::string jsonStringArray(const std::vector<std::string>& texts);
