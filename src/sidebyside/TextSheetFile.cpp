#include "sidebyside/TextSheetFile.h"

#include "common/Text.h"

std::string textSheetLine(std::string_view utf8Line) {
    return toWindows1254(utf8Line) + "\r\n";
}

std::string textSheetBytes(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    for (const auto& line : utf8Lines) {
        bytes += textSheetLine(line);
    }
    return bytes;
}

TextSheetFile::TextSheetFile(std::string path) : file_(std::move(path), "Ödev hazırlanmadı.") {}
