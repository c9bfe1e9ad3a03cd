// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingsText.h"

#include "common/Text.h"

#include <algorithm>

namespace {

// The result is a view into the caller's bytes. '\r' counts as blank, so lines that end in CRLF
// read like those that end in LF.
std::string_view trimmed(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!line.empty() && blank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && blank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

bool isSettingsLine(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') {
        return true;
    }
    if (line.front() == '[') {
        // More than two characters, so that "[]", a section without a name, is refused.
        return line.size() > 2 && line.back() == ']';
    }
    const std::size_t equals = line.find('=');
    // The first '=' ends the key: "a=b=c" has the key "a". A value may be empty ("a="), a key may
    // not ("=5").
    return equals != std::string_view::npos && !trimmed(line.substr(0, equals)).empty();
}

// Control characters other than tab and the line ends never belong to a settings file.
bool hasControlCharacter(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f;
    });
}

} // namespace

bool isSettingsText(std::string_view bytes) {
    // The size is tested first, so a huge file is refused before its bytes are scanned.
    if (bytes.size() > settingsTextLimit || !isValidUtf8(bytes) || hasControlCharacter(bytes)) {
        return false;
    }
    // A byte order mark, as some editors write one.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    while (!bytes.empty()) {
        // Without a '\n' find gives npos, and the line runs to the end of the text.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        if (!isSettingsLine(bytes.substr(0, end))) {
            return false;
        }
        // Removing more than the view holds is undefined: for a last line "a=1" end is 3, and 3
        // bytes go, not 4.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return true;
}

std::string readableSettings(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    std::string readable;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        // Each line is tested by itself, so a damaged byte costs only its own line.
        if (!isValidUtf8(line) || hasControlCharacter(line) || !isSettingsLine(line)) {
            continue;
        }
        // The 1 is the line end added below. Stopping here, rather than trying shorter lines
        // further on, leaves no gap before a kept line.
        if (readable.size() + line.size() + 1 > settingsTextLimit) {
            break;
        }
        readable.append(line).append("\n");
    }
    return readable;
}
