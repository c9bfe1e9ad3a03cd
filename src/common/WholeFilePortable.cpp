// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the file writer that need nothing of Linux, so that the web page's build,
// which leaves WholeFile.cpp out, has them too.
#include "common/WholeFile.h"

bool namesStandardOutput(std::string_view path) {
    return path == "-" || path == "/dev/stdout";
}

KalemtasError fileWriteError(const std::string& path, const std::string& reason,
                             const std::string& note) {
    std::string message = "\"";
    message += path;
    message += "\" dosyası yazılamadı: ";
    message += reason;
    message += ".";
    if (!note.empty()) {
        message += " ";
        message += note;
    }
    return KalemtasError(message);
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    WholeFile file(path);
    file.write(bytes);
    file.commit();
}
