// The text worksheet file: Windows-1254 lines ended by CR LF, written whole or not at all,
// so a failed preparation leaves the previous file exactly as it was.
#pragma once

#include "common/WholeFile.h"

#include <string>
#include <string_view>
#include <vector>

// One line as the file stores it: Windows-1254 with CR LF.
std::string textSheetLine(std::string_view utf8Line);

// All lines as the file stores them.
std::string textSheetBytes(const std::vector<std::string>& utf8Lines);

class TextSheetFile {
public:
    // Creates the temporary file. Throws KalemtasError naming the file and the reason.
    explicit TextSheetFile(std::string path);

    void writeLine(std::string_view utf8Line) { file_.write(textSheetLine(utf8Line)); }
    // Puts the whole file in place of the previous one; throws as above.
    void commit() { file_.commit(); }

private:
    WholeFile file_;
};
