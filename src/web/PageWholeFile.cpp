// SPDX-License-Identifier: GPL-3.0-or-later
// WholeFile in the page. The module's files live in its memory, which no other program
// shares and no disk holds: a file is written straight, with the same checks on the name
// and the same messages as the program's, and nothing of owners, attributes or temporary
// files, which that memory does not have.
#include "common/WholeFile.h"

#include "common/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The module's files are its memory: a full one is memory short.
std::string reasonText(int error) {
    return error == ENOSPC ? "bellek yetmedi" : fileErrorReason(error);
}

} // namespace

WholeFile::WholeFile(std::string path, std::string note, WholeFileTargets targets)
    : path_(std::move(path)), note_(std::move(note)) {
    struct stat info {};
    const bool exists = checkName(info);
    if (exists && !S_ISREG(info.st_mode) && targets == WholeFileTargets::RegularOnly) {
        throwError("bu ad bir dosyanın değil, bir borunun ya da aygıtın");
    }
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        throwError(reasonText(errno));
    }
    through_ = true;
}

void WholeFile::closeAll() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

void WholeFile::commit() {
    flush();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        throwError(reasonText(errno));
    }
}

void WholeFile::fail(int error) {
    closeAll();
    throwError(reasonText(error));
}
