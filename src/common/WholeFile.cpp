// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WholeFile.h"

#include "common/Errors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

constexpr std::size_t bufferLimit = 1 << 16;
constexpr const char* cannotTakeBack = "Yazılmış olan kısım geri alınamaz.";

// Where a failed operation stood: the reason for the same error differs between the file
// itself and the folder that holds it.
enum class Place { File, Folder };

// The reason of a failed file operation in the teacher's words.
std::string reasonText(int error, Place place = Place::Folder) {
    switch (error) {
    case EACCES:
    case EPERM:
        return place == Place::File ? "bu dosyaya yazma izniniz yok"
                                    : "bu klasöre yazma izniniz yok";
    case EROFS:
        return "disk yalnızca okunabilir";
    case ENOSPC:
    case EDQUOT:
        return "diskte yeterli boş yer yok";
    case EISDIR:
        return "bu adda bir klasör var";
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

// Files of these file systems are the kernel's, not data: they are written, never replaced.
bool onKernelFileSystem(const std::string& path) {
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) != 0) {
        return false;
    }
    switch (fs.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that a chain of symbolic links ends at, resolved once, so that the link itself
// stays. A path that is no link is its own end.
std::string linkTarget(const std::string& path, int& error) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0) {
            error = errno;
            return {};
        }
        const std::string next(target, static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : folderOf(current) + next;
    }
    error = ELOOP;
    return {};
}

} // namespace

bool namesStandardOutput(std::string_view path) {
    return path == "-" || path == "/dev/stdout";
}

WholeFile::WholeFile(std::string path, std::string note)
    : path_(std::move(path)), note_(std::move(note)) {
    if (path_.empty()) {
        throwError("dosya adı boş");
    }
    struct stat info {};
    const bool exists = ::stat(path_.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        throwError(reasonText(errno));
    }
    if (exists && S_ISDIR(info.st_mode)) {
        throwError(reasonText(EISDIR));
    }
    if (!exists && path_.back() == '/') {
        throwError("sonu / ile biten ad bir klasör adıdır ve böyle bir klasör yok");
    }
    if (exists && (!S_ISREG(info.st_mode) || onKernelFileSystem(path_))) {
        // A device, a pipe or the kernel's file: written straight through, never replaced.
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (descriptor_ < 0) {
            throwError(reasonText(errno, Place::File));
        }
        through_ = true;
        kernelFile_ = onKernelFileSystem(path_);
        return;
    }
    int error = 0;
    target_ = linkTarget(path_, error);
    if (target_.empty()) {
        throwError(reasonText(error));
    }
    if (exists) {
        // A file the user protected against writing stays protected, as a plain open would.
        if (::access(target_.c_str(), W_OK) != 0) {
            throwError(errno == EROFS ? reasonText(EROFS) : "dosya salt okunur");
        }
        keepsMode_ = true;
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
    }
    for (int attempt = 0;; ++attempt) {
        temporary_ =
            target_ + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) {
            return;
        }
        if (errno != EEXIST) {
            throwError(reasonText(errno));
        }
    }
}

WholeFile::WholeFile(StandardOutput output)
    : descriptor_(output.descriptor), through_(true), standardOutput_(true) {}

WholeFile::~WholeFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        if (!through_) {
            ::unlink(temporary_.c_str());
        }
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
        written_ += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void WholeFile::commit() {
    flush();
    if (!through_) {
        if (::fsync(descriptor_) != 0) {
            fail(errno);
        }
        if (keepsMode_) {
            // The replaced file's permission bits and, where we may, its owner.
            if (::fchown(descriptor_, owner_, group_) != 0) {
                // Only root may give a file away; an ordinary user's file is already theirs.
            }
            if (::fchmod(descriptor_, mode_) != 0) {
                fail(errno);
            }
        }
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        const int error = errno;
        if (!through_) {
            ::unlink(temporary_.c_str());
        }
        throwError(reasonText(error));
    }
    if (through_) {
        return;
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        throwError(reasonText(error));
    }
}

void WholeFile::fail(int error) {
    ::close(descriptor_);
    descriptor_ = -1;
    if (!through_) {
        ::unlink(temporary_.c_str());
    }
    // The kernel's files refuse what they do not take with whatever error they choose.
    throwError(kernelFile_ ? "bu dosya yazılmaya kapalı"
                           : reasonText(error, through_ ? Place::File : Place::Folder));
}

void WholeFile::abandon(const std::string& message) {
    ::close(descriptor_);
    descriptor_ = -1;
    if (!through_) {
        ::unlink(temporary_.c_str());
    }
    std::string text = message;
    if (through_ && written_ > 0) {
        text += " ";
        text += cannotTakeBack;
    }
    throw KalemtasError(text);
}

void WholeFile::throwError(const std::string& reason) const {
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
