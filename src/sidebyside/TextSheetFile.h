// The text worksheet file: Windows-1254 lines ended by CR LF unless the teacher chose UTF-8,
// written whole or not at all, so a failed preparation leaves the previous file exactly as it
// was.
#pragma once

#include "common/WholeFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the file stores its text: Windows-1254 with CR LF as it always has, or UTF-8 for the
// editors of other desktops, with LF or with CR LF.
enum class TextEncoding { Windows1254, Utf8, Utf8Crlf };

// The names under which the encodings are chosen and kept: "windows-1254", "utf-8",
// "utf-8-crlf".
std::string_view encodingName(TextEncoding encoding);
std::optional<TextEncoding> encodingNamed(std::string_view name);
const std::vector<TextEncoding>& textEncodings();

// One line as the file stores it.
std::string textSheetLine(std::string_view utf8Line,
                          TextEncoding encoding = TextEncoding::Windows1254);

// All lines as the file stores them.
std::string textSheetBytes(const std::vector<std::string>& utf8Lines,
                           TextEncoding encoding = TextEncoding::Windows1254);

class TextSheetFile {
public:
    // Creates the temporary file. Throws KalemtasError naming the file and the reason.
    explicit TextSheetFile(std::string path, TextEncoding encoding = TextEncoding::Windows1254);

    void writeLine(std::string_view utf8Line) { file_.write(textSheetLine(utf8Line, encoding_)); }
    // Puts the whole file in place of the previous one; throws as above.
    void commit() { file_.commit(); }

private:
    WholeFile file_;
    TextEncoding encoding_;
};
