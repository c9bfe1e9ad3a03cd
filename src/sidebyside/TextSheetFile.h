// The text worksheet file: Windows-1254 lines ended by CR LF. It is written into a
// temporary file beside the target and renamed over it only when every line is on disk,
// so a failed preparation leaves the previous file exactly as it was.
#pragma once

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
    ~TextSheetFile();
    TextSheetFile(const TextSheetFile&) = delete;
    TextSheetFile& operator=(const TextSheetFile&) = delete;

    void writeLine(std::string_view utf8Line);
    // Flushes, syncs and renames the temporary file over the target; throws as above.
    void commit();

private:
    void flush();
    [[noreturn]] void fail(int error);

    std::string path_;
    std::string temporary_;
    std::string buffer_;
    int descriptor_ = -1;
};
