// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideStream.h"

#include "common/Json.h"
#include "sidebyside/SideBySideKey.h"

#include <string>

namespace {

// The lines as the elements of a JSON array, written one by one.
void writeJsonLines(const SideBySideKind& kind, const SideBySideValues& values, Random& random,
                    StreamedLines lines, const ByteSink& write) {
    // No count of lines is known ahead, so the comma goes in front of each element but the first:
    // lines a and b are written as "a" and then ,"b". When nothing is drawn, nothing is written
    // and the caller's brackets form an empty array.
    bool first = true;
    drawSideBySideLines(kind, values, random, [&](const std::string& line) {
        std::string element = first ? "" : ",";
        element +=
            jsonString(lines == StreamedLines::Keys ? sideBySideKeyLine(kind.code, line) : line);
        write(element);
        first = false;
    });
}

} // namespace

void streamSideBySideText(const SideBySideKind& kind, const SideBySideInputs& inputs,
                          Random& random, TextEncoding encoding, StreamedLines lines,
                          const ByteSink& write) {
    const SideBySideValues values = readSideBySideInputs(kind, inputs);
    drawSideBySideLines(kind, values, random, [&](const std::string& line) {
        write(textSheetLine(
            lines == StreamedLines::Keys ? sideBySideKeyLine(kind.code, line) : line, encoding));
    });
}

void streamSideBySideJson(const SideBySideKind& kind, const SideBySideInputs& inputs,
                          Random& random, std::string_view code, std::string_view keyCode,
                          bool withKey, const ByteSink& write) {
    const SideBySideValues values = readSideBySideInputs(kind, inputs);
    // Drawing moves the random state on, so the state is copied before the first draw; taken any
    // later, the key would belong to other problems.
    const Random before = random;
    write(R"({"window":"yan-yana","lines":[)");
    writeJsonLines(kind, values, random, StreamedLines::Problems, write);
    write("]");
    if (!code.empty()) {
        write(R"(,"code":)" + jsonString(code));
    }
    // Without the key, keyCode is ignored even when it is given.
    if (withKey) {
        if (!keyCode.empty()) {
            write(R"(,"keyCode":)" + jsonString(keyCode));
        }
        // The second pass draws from its own copy, so the caller's random advances by one pass,
        // with or without the key.
        Random again = before;
        write(R"(,"keyLines":[)");
        writeJsonLines(kind, values, again, StreamedLines::Keys, write);
        write("]");
    }
    write("}\n");
}
