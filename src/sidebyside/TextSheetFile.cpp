// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/TextSheetFile.h"

#include "common/Text.h"

// Turns UTF-8 problem lines into the bytes of the worksheet file and maps each encoding to its
// name and back. Lines are converted one at a time by textSheetLine, which both the in-memory
// bytes and the file writer use, so the two agree.
std::string_view encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Windows1254:
        return "windows-1254";
    case TextEncoding::Utf8:
        return "utf-8";
    case TextEncoding::Utf8Crlf:
        return "utf-8-crlf";
    }
    return "windows-1254";
}

const std::vector<TextEncoding>& textEncodings() {
    static const std::vector<TextEncoding> all = {TextEncoding::Windows1254, TextEncoding::Utf8,
                                                  TextEncoding::Utf8Crlf};
    return all;
}

std::optional<TextEncoding> encodingNamed(std::string_view name) {
    // The match is exact, so "UTF-8" in capitals finds nothing.
    for (TextEncoding encoding : textEncodings()) {
        if (encodingName(encoding) == name) {
            return encoding;
        }
    }
    return std::nullopt;
}

std::string textSheetLine(std::string_view utf8Line, TextEncoding encoding) {
    std::string line =
        encoding == TextEncoding::Windows1254 ? toWindows1254(utf8Line) : std::string(utf8Line);
    // Only plain UTF-8 ends in a bare LF; the other two share CR LF.
    line += encoding == TextEncoding::Utf8 ? "\n" : "\r\n";
    return line;
}

std::string textSheetBytes(const std::vector<std::string>& utf8Lines, TextEncoding encoding) {
    std::string bytes;
    for (const auto& line : utf8Lines) {
        bytes += textSheetLine(line, encoding);
    }
    return bytes;
}

// The encoding is fixed here for every line written later.
TextSheetFile::TextSheetFile(std::string path, TextEncoding encoding)
    : file_(std::move(path), "Ödev hazırlanmadı.", WholeFileTargets::RegularOnly),
      encoding_(encoding) {}
