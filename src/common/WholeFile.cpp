#include "common/WholeFile.h"

#include "common/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr std::size_t bufferLimit = 1 << 16;

// The reason of a failed file operation in the teacher's words.
std::string reasonText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "bu klasöre yazma izniniz yok";
    case EROFS:
        return "disk yalnızca okunabilir";
    case ENOSPC:
    case EDQUOT:
        return "diskte yeterli boş yer yok";
    case EISDIR:
        return "bu adda bir klasör var";
    case ENOENT:
    case ENOTDIR:
        return "klasör bulunamadı";
    case EBUSY:
    case ETXTBSY:
        return "dosya başka bir program tarafından kullanılıyor";
    case EIO:
        return "diske yazılırken bir donanım hatası oldu";
    default:
        return std::string("beklenmeyen bir sistem hatası (") + std::strerror(error) + ")";
    }
}

std::string shownName(const std::string& path) {
    std::error_code ignored;
    const auto absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.string();
}

} // namespace

WholeFile::WholeFile(std::string path, std::string note)
    : path_(std::move(path)), note_(std::move(note)) {
    // A file the user protected against writing stays protected, as a plain open would.
    if (::access(path_.c_str(), F_OK) == 0 && ::access(path_.c_str(), W_OK) != 0) {
        throwError(errno == EROFS ? reasonText(EROFS) : "dosya salt okunur");
    }
    for (int attempt = 0;; ++attempt) {
        temporary_ =
            path_ + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) {
            return;
        }
        if (errno != EEXIST) {
            throwError(reasonText(errno));
        }
    }
}

WholeFile::~WholeFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        ::unlink(temporary_.c_str());
    }
}

void WholeFile::write(std::string_view bytes) {
    buffer_ += bytes;
    if (buffer_.size() >= bufferLimit) {
        flush();
    }
}

void WholeFile::flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t written = ::write(descriptor_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void WholeFile::commit() {
    flush();
    if (::fsync(descriptor_) != 0) {
        fail(errno);
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        throwError(reasonText(error));
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        throwError(reasonText(error));
    }
}

void WholeFile::fail(int error) {
    ::close(descriptor_);
    descriptor_ = -1;
    ::unlink(temporary_.c_str());
    throwError(reasonText(error));
}

void WholeFile::throwError(const std::string& reason) const {
    throw KalemtasError("\"" + shownName(path_) + "\" dosyası yazılamadı: " + reason + "." +
                        (note_.empty() ? "" : " " + note_));
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    WholeFile file(path);
    file.write(bytes);
    file.commit();
}
