#include "common/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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

// The file a link leads to, followed to the end, so that the link stays a link and its target
// is replaced; any other path as it is.
std::string linkTarget(const std::string& path) {
    std::filesystem::path file = path;
    std::error_code error;
    for (int links = 0; links < 40 && std::filesystem::is_symlink(file, error); ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            break;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file.string();
}

} // namespace

WholeFile::WholeFile(std::string path, std::string note)
    : path_(std::move(path)), note_(std::move(note)) {
    // A file the user protected against writing stays protected, as a plain open would.
    if (::access(path_.c_str(), F_OK) == 0 && ::access(path_.c_str(), W_OK) != 0) {
        throwError(errno == EROFS ? reasonText(EROFS) : "dosya salt okunur");
    }
    struct stat existing {};
    const bool exists = ::stat(path_.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
        // A device or a pipe cannot be replaced by a file: it is written straight through.
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor_ < 0) {
            throwError(reasonText(errno));
        }
        return;
    }
    target_ = linkTarget(path_);
    for (int attempt = 0;; ++attempt) {
        temporary_ =
            target_ + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) {
            break;
        }
        if (errno != EEXIST) {
            throwError(reasonText(errno));
        }
    }
    if (exists && ::fchmod(descriptor_, existing.st_mode & 07777) != 0) {
        fail(errno);
    }
}

WholeFile::~WholeFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        removeTemporary();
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
    const bool replacing = !temporary_.empty();
    if (replacing && ::fsync(descriptor_) != 0) {
        fail(errno);
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        const int error = errno;
        removeTemporary();
        throwError(reasonText(error));
    }
    if (replacing && std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        removeTemporary();
        throwError(reasonText(error));
    }
}

void WholeFile::fail(int error) {
    ::close(descriptor_);
    descriptor_ = -1;
    removeTemporary();
    throwError(reasonText(error));
}

void WholeFile::removeTemporary() const {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

void WholeFile::throwError(const std::string& reason) const {
    throw fileWriteError(path_, reason, note_);
}

KalemtasError fileWriteError(const std::string& path, const std::string& reason,
                             const std::string& note) {
    return KalemtasError("\"" + shownName(path) + "\" dosyası yazılamadı: " + reason + "." +
                         (note.empty() ? "" : " " + note));
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    WholeFile file(path);
    file.write(bytes);
    file.commit();
}
