// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the file writer that need nothing of Linux, so that the web page's build,
// which leaves WholeFile.cpp out, has them too.
#include "common/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// The whole text must match, so "./-" still names an ordinary file called "-".
bool namesStandardOutput(std::string_view path) {
    return path == "-" || path == "/dev/stdout";
}

// The text comes back without a full stop, because fileWriteError and throwError add it. The place
// changes only the wording for EACCES and EPERM.
std::string fileErrorReason(int error, FailedAt place) {
    switch (error) {
    case EACCES:
    case EPERM:
        return place == FailedAt::File ? "bu dosyaya yazma izniniz yok"
                                       : "bu klasöre yazma izniniz yok";
    case EROFS:
        return "disk yalnızca okunabilir";
    case ENOSPC:
    case EDQUOT:
        return "diskte yeterli boş yer yok";
    case EISDIR:
        return "bu adda bir klasör var";
    // A missing file is no error to checkName, which takes ENOENT as a file still to be made, so
    // what is reported as missing here is the folder.
    case ENOENT:
        return "klasör bulunamadı";
    case ENOTDIR:
        return "yoldaki bir ad klasör değil";
    case ELOOP:
        return "bağlantılar birbirini gösteriyor ya da zincir çok uzun";
    case ENAMETOOLONG:
        return "dosya adı çok uzun";
    case EBUSY:
    case ETXTBSY:
        return "dosya başka bir program tarafından kullanılıyor";
    case EIO:
        return "diske yazılırken bir donanım hatası oldu";
    case EPIPE:
        return "çıktıyı okuyan program kapandı";
    case EBADF:
        return "çıktı kapalı";
    case EFBIG:
        return "dosya izin verilen en büyük boyu aşıyor";
    case ENOMEM:
        return "bellek yetmedi";
    default:
        return std::string("beklenmeyen bir sistem hatası (") + std::strerror(error) + ")";
    }
}

// The reason must come without its full stop: the path a.svg with "bellek yetmedi" gives "a.svg"
// dosyası yazılamadı: bellek yetmedi. A note follows after one space.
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

namespace {
// Bytes gathered before they are handed to the system.
constexpr std::size_t bufferLimit = 1 << 16;
constexpr const char* cannotTakeBack = "Yazılmış olan kısım geri alınamaz.";
} // namespace

WholeFile::WholeFile(StandardOutput output)
    : descriptor_(output.descriptor), through_(true), standardOutput_(true) {}

// After abandon the destructor closes a second time, so closeAll has to bear being called again.
WholeFile::~WholeFile() {
    closeAll();
}

// Writing is buffered the same way whatever the descriptor is.
void WholeFile::write(std::string_view bytes) {
    // The limit is checked after the whole piece is added, so a large piece goes out in one flush,
    // while a tail under 65536 bytes stays in the buffer until a later flush.
    buffer_ += bytes;
    if (buffer_.size() >= bufferLimit) {
        flush();
    }
}

void WholeFile::flush() {
    std::size_t done = 0;
    // The system may take fewer bytes than offered, so the loop goes on from where the last call
    // stopped. A call interrupted by a signal before it wrote anything is simply repeated.
    while (done < buffer_.size()) {
        const ssize_t written = ::write(descriptor_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        done += static_cast<std::size_t>(written);
        // Counted after each call, not once per buffer: if 40000 of 70000 bytes go out and the
        // next call fails, written_ is already 40000 and the message can say that part was
        // written.
        written_ += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    WholeFile file(path);
    file.write(bytes);
    file.commit();
}

void WholeFile::abandon(const std::string& message) {
    closeAll();
    std::string text = message;
    if (through_ && written_ > 0) {
        text += " ";
        text += cannotTakeBack;
    }
    throw KalemtasError(text);
}

bool WholeFile::checkName(struct stat& info) const {
    if (path_.empty()) {
        throwError("dosya adı boş");
    }
    // stat follows links, so a link to a folder is refused as a folder, and a link whose file is
    // missing counts as a new file. The caller may read info only when the result is true.
    const bool exists = ::stat(path_.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        throwError(fileErrorReason(errno));
    }
    if (exists && S_ISDIR(info.st_mode)) {
        throwError(fileErrorReason(EISDIR));
    }
    // Reading the last character relies on the empty name having been refused above.
    if (!exists && path_.back() == '/') {
        throwError("sonu / ile biten ad bir klasör adıdır ve böyle bir klasör yok");
    }
    return exists;
}

void WholeFile::throwError(const std::string& reason) const {
    // The sentence on what cannot be taken back comes first, then the caller's note, with a space
    // between them only when both are there.
    std::string note = through_ && written_ > 0 ? cannotTakeBack : "";
    if (!note_.empty()) {
        note += note.empty() ? "" : " ";
        note += note_;
    }
    if (standardOutput_) {
        std::string message = "standart çıktıya yazılamadı: ";
        message += reason;
        message += ".";
        if (!note.empty()) {
            message += " ";
            message += note;
        }
        throw KalemtasError(message);
    }
    throw fileWriteError(path_, reason, note);
}
