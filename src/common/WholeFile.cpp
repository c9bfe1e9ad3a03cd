// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WholeFile.h"

#include "common/Errors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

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

// Copies the first `size` bytes of one file into another, both from their start. Returns 0 or
// the errno of the failed read or write.
int copyBytes(int from, int to, off_t size) {
    char chunk[1 << 16];
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(from, chunk, std::min<off_t>(sizeof chunk, size - at), at);
        if (got <= 0) {
            return got == 0 ? EIO : errno;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put =
                ::pwrite(to, chunk + done, static_cast<std::size_t>(got - done), at + done);
            if (put < 0) {
                return errno;
            }
            done += put;
        }
        at += got;
    }
    return 0;
}

// The extended attributes of the file, its ACL among them, on the new file; false when one
// cannot be read or set. An access ACL that the new file took from its folder's default goes
// when the file had none.
bool copyExtendedAttributes(const std::string& from, int to) {
    ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
    if (size < 0) {
        return errno == ENOTSUP;
    }
    std::string names(static_cast<std::size_t>(size), '\0');
    size = ::listxattr(from.c_str(), names.data(), names.size());
    if (size < 0) {
        return false;
    }
    names.resize(static_cast<std::size_t>(size));
    bool accessAcl = false;
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const std::string name = names.c_str() + at;
        accessAcl = accessAcl || name == "system.posix_acl_access";
        const ssize_t length = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
        if (length < 0) {
            return false;
        }
        std::string value(static_cast<std::size_t>(length), '\0');
        const ssize_t got = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0 ||
            ::fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) != 0) {
            return false;
        }
    }
    if (!accessAcl) {
        ::fremovexattr(to, "system.posix_acl_access");
    }
    return true;
}

} // namespace

WholeFile::WholeFile(std::string path, std::string note, WholeFileTargets targets)
    : path_(std::move(path)), note_(std::move(note)) {
    struct stat info {};
    const bool exists = checkName(info);
    if (exists && (!S_ISREG(info.st_mode) || onKernelFileSystem(path_))) {
        if (targets == WholeFileTargets::RegularOnly) {
            // Opening a pipe would wait for a reader; a device is no sheet either.
            throwError("bu ad bir dosyanın değil, bir borunun ya da aygıtın");
        }
        // A device, a pipe or the kernel's file: written straight through, never replaced.
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (descriptor_ < 0) {
            throwError(fileErrorReason(errno, FailedAt::File));
        }
        through_ = true;
        kernelFile_ = onKernelFileSystem(path_);
        return;
    }
    int error = 0;
    target_ = linkTarget(path_, error);
    if (target_.empty()) {
        throwError(fileErrorReason(error));
    }
    if (exists) {
        // A file the user protected against writing stays protected, as a plain open would.
        if (::access(target_.c_str(), W_OK) != 0) {
            throwError(errno == EROFS ? fileErrorReason(EROFS) : "dosya salt okunur");
        }
        keepsMode_ = true;
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
        if (info.st_nlink > 1) {
            // A new file would leave the other names with the old bytes.
            openInPlace();
            return;
        }
    }
    temporary_ = temporary_file::create(folderOf(target_));
    if (temporary_.descriptor < 0) {
        if (exists && (temporary_.error == EACCES || temporary_.error == EPERM)) {
            openInPlace();
            return;
        }
        throwError(fileErrorReason(temporary_.error));
    }
    descriptor_ = temporary_.descriptor;
    if (exists && !takeOverAttributes()) {
        ::close(descriptor_);
        descriptor_ = -1;
        temporary_file::remove(temporary_);
        openInPlace();
    }
}

bool WholeFile::takeOverAttributes() {
    // The owner first: giving a file away clears the set-user-ID bits that the mode then sets.
    struct stat mine {};
    if (::fstat(descriptor_, &mine) != 0) {
        return false;
    }
    if ((mine.st_uid != owner_ || mine.st_gid != group_) &&
        ::fchown(descriptor_, owner_, group_) != 0) {
        return false;
    }
    return ::fchmod(descriptor_, mode_) == 0 && copyExtendedAttributes(target_, descriptor_);
}

void WholeFile::openInPlace() {
    // Read too, so that the earlier content can be put back if the write fails part-way.
    targetDescriptor_ = ::open(target_.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (targetDescriptor_ < 0) {
        targetDescriptor_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    }
    if (targetDescriptor_ < 0) {
        throwError(fileErrorReason(errno, FailedAt::File));
    }
    descriptor_ = temporary_file::createScratch();
    if (descriptor_ < 0) {
        const int error = errno;
        ::close(targetDescriptor_);
        targetDescriptor_ = -1;
        throwError(fileErrorReason(error));
    }
    inPlace_ = true;
}

void WholeFile::closeAll() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (targetDescriptor_ >= 0) {
        ::close(targetDescriptor_);
        targetDescriptor_ = -1;
    }
    temporary_file::remove(temporary_);
}

void WholeFile::commit() {
    flush();
    if (inPlace_) {
        commitInPlace();
        return;
    }
    if (!through_) {
        if (::fsync(descriptor_) != 0) {
            fail(errno);
        }
        // A new file gets the mode that the umask leaves, now that its bytes are complete.
        if (!keepsMode_ && ::fchmod(descriptor_, temporary_file::newFileMode()) != 0) {
            fail(errno);
        }
        if (const int error = temporary_file::putInPlace(temporary_, folderOf(target_), target_);
            error != 0) {
            closeAll();
            throwError(fileErrorReason(error));
        }
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        throwError(fileErrorReason(errno));
    }
}

void WholeFile::commitInPlace() {
    const auto size = static_cast<off_t>(written_);
    struct stat before {};
    ::fstat(targetDescriptor_, &before);
    // Room for the new bytes first, so that a full disk leaves the file as it was.
    if (::fallocate(targetDescriptor_, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        fail(errno);
    }
    // A copy of the earlier content, to put back if the write fails part-way (a file that
    // the user may write but not read has none).
    int backup = -1;
    if ((::fcntl(targetDescriptor_, F_GETFL) & O_ACCMODE) == O_RDWR) {
        backup = temporary_file::createScratch();
        if (backup < 0) {
            fail(errno);
        }
        if (const int error = copyBytes(targetDescriptor_, backup, before.st_size); error != 0) {
            ::close(backup);
            fail(error);
        }
    }
    // Ctrl-C waits until the file is whole again, one way or the other.
    sigset_t blocked;
    sigset_t previous;
    sigemptyset(&blocked);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&blocked, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    int error = copyBytes(descriptor_, targetDescriptor_, size);
    if (error == 0 && ::ftruncate(targetDescriptor_, size) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(targetDescriptor_) != 0) {
        error = errno;
    }
    bool restored = true;
    if (error != 0) {
        restored = backup >= 0 && copyBytes(backup, targetDescriptor_, before.st_size) == 0 &&
                   ::ftruncate(targetDescriptor_, before.st_size) == 0 &&
                   ::fsync(targetDescriptor_) == 0;
    }
    if (backup >= 0) {
        ::close(backup);
    }
    const int closed = ::close(targetDescriptor_);
    targetDescriptor_ = -1;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    closeAll();
    if (error == 0 && closed != 0) {
        error = errno;
    }
    if (error != 0) {
        std::string note = restored ? "Dosyanın önceki içeriği yerinde."
                                    : "Dosyanın önceki içeriği geri yazılamadı.";
        note_ = note_.empty() ? note : note + " " + note_;
        throwError(fileErrorReason(error, FailedAt::File));
    }
}

void WholeFile::fail(int error) {
    closeAll();
    // The kernel's files refuse what they do not take with whatever error they choose.
    throwError(kernelFile_ ? "bu dosya yazılmaya kapalı"
                           : fileErrorReason(error, through_ ? FailedAt::File : FailedAt::Folder));
}
