// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TemporaryFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace temporary_file {
namespace {

// Creates temporary files, moves them over their targets and clears away named ones that earlier
// runs left. A file starts without a name where the system allows it, otherwise under a random
// one; its lock tells a later create() that it is still in use. Each name enters a slot table
// before it exists on disk and leaves it once the file is renamed, removed or could not be made,
// so that the signal handler knows what to unlink. That handler is in force only after
// removeOnSignals() has run.
constexpr int randomLength = 6;
// A named file that no process holds is an earlier run's once it is this old; younger, it
// may be one that another run has just created and not yet locked.
constexpr std::time_t staleAfterSeconds = 10;

// The names that a signal removes, kept where a signal handler may read them.
constexpr int slotCount = 8;
constexpr std::size_t slotSize = 4096;
char slots[slotCount][slotSize];
volatile std::sig_atomic_t slotUsed[slotCount];

// Takes the first free slot. A name that does not fit with its closing zero, or that finds all
// eight slots taken, is not recorded; a signal then leaves that file to a later removeStale().
void remember(const std::string& name) {
    for (int i = 0; i < slotCount; ++i) {
        if (slotUsed[i] == 0 && name.size() < slotSize) {
            std::memcpy(slots[i], name.c_str(), name.size() + 1);
            // Set after the copy, so that a signal between the two does not make the handler read
            // a half-written name.
            slotUsed[i] = 1;
            return;
        }
    }
}

void forget(const std::string& name) {
    for (int i = 0; i < slotCount; ++i) {
        if (slotUsed[i] != 0 && name == slots[i]) {
            slotUsed[i] = 0;
        }
    }
}

// Works on the plain slot arrays, with no std::string: a signal may interrupt an allocation, and
// allocating again inside the handler could then hang or corrupt the heap.
extern "C" void removeAndEnd(int signal) {
    for (int i = 0; i < slotCount; ++i) {
        if (slotUsed[i] != 0) {
            ::unlink(slots[i]);
        }
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string randomPart() {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[randomLength] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No entropy to be had: the time and the process tell runs apart well enough.
        const auto seed = static_cast<unsigned long>(std::time(nullptr)) ^
                          (static_cast<unsigned long>(::getpid()) << 8);
        for (int i = 0; i < randomLength; ++i) {
            // Shifts of 0, 5 … 25 bits let one seed feed all six bytes.
            bytes[i] = static_cast<unsigned char>(seed >> (i * 5));
        }
    }
    std::string part;
    for (unsigned char byte : bytes) {
        // The array's closing zero is left out of the 36 choices: byte 37 gives index 1, the
        // letter b.
        part += letters[byte % (sizeof letters - 1)];
    }
    return part;
}

bool isTemporaryName(const std::string& name) {
    const std::size_t prefix = std::strlen(namePrefix);
    const std::size_t suffix = std::strlen(nameSuffix);
    // The length must be 10 + 6 + 4 = 20. Testing it first also keeps the subtraction below from
    // wrapping on a name shorter than the suffix.
    return name.size() == prefix + randomLength + suffix && name.rfind(namePrefix, 0) == 0 &&
           name.compare(name.size() - suffix, suffix, nameSuffix) == 0;
}

// The named temporary files in the folder that no process holds and that are old enough to be
// an earlier run's.
void removeStale(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name)) {
            continue;
        }
        const std::string path = folder + name;
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a pipe of such a name from
        // holding up the open.
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) {
            continue;
        }
        struct stat info {};
        // The tests look at the file that was opened, not at its name. The lock comes last and
        // does not wait: it fails while another process holds the file, and closing the descriptor
        // gives it back.
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && std::time(nullptr) - info.st_mtime >= staleAfterSeconds &&
            ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.c_str());
        }
        ::close(descriptor);
    }
    ::closedir(dir);
}

// An unnamed file can be given a name only through /proc.
bool canNameUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

bool lacksUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

// The folder is joined to the file name as it stands, so it must be empty or end in a slash.
Created create(const std::string& folder, Naming naming) {
    removeStale(folder);
    Created file;
    if (naming == Naming::UnnamedWherePossible && canNameUnnamedFiles()) {
        const std::string at = folder.empty() ? "." : folder;
        file.descriptor = ::open(at.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (file.descriptor >= 0) {
            ::flock(file.descriptor, LOCK_EX);
            return file;
        }
        // Errors other than missing support go to the caller at once, without a second try under a
        // name.
        if (!lacksUnnamedFiles(errno)) {
            file.error = errno;
            return file;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folder + namePrefix + randomPart() + nameSuffix;
        // Recorded before the open, so that no signal can fall between the file's creation and its
        // record.
        remember(name);
        file.descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file.descriptor >= 0) {
            ::flock(file.descriptor, LOCK_EX);
            file.name = name;
            return file;
        }
        forget(name);
        // Only a name that is already taken is worth another random one.
        if (errno != EEXIST) {
            break;
        }
    }
    file.error = errno;
    return file;
}

// Takes two steps because linkat refuses an existing name while rename replaces it: an unnamed
// file first gets a random name, then takes the target's place at once. The descriptor stays open
// for the caller to close.
int putInPlace(Created& file, const std::string& folder, const std::string& target) {
    if (file.name.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(file.descriptor);
        for (int attempt = 0; file.name.empty(); ++attempt) {
            const std::string name = folder + namePrefix + randomPart() + nameSuffix;
            remember(name);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                file.name = name;
            } else {
                const int error = errno;
                forget(name);
                if (error != EEXIST || attempt == 100) {
                    return error;
                }
            }
        }
    }
    if (std::rename(file.name.c_str(), target.c_str()) != 0) {
        const int error = errno;
        remove(file);
        return error;
    }
    forget(file.name);
    // With the name empty, a later remove() has nothing to unlink.
    file.name.clear();
    return 0;
}

void remove(Created& file) {
    if (!file.name.empty()) {
        ::unlink(file.name.c_str());
        forget(file.name);
        file.name.clear();
    }
}

int createScratch() {
    const char* folder = std::getenv("TMPDIR");
    const std::string at = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    int descriptor = ::open(at.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor >= 0 || !lacksUnnamedFiles(errno)) {
        return descriptor;
    }
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        return -1;
    }
    // The file from tmpfile() has no lasting name and lives as long as a descriptor is open on it,
    // so the duplicate keeps it alive past fclose().
    descriptor = ::fcntl(::fileno(file), F_DUPFD_CLOEXEC, 0);
    std::fclose(file);
    return descriptor;
}

mode_t newFileMode() {
    static const mode_t mode = [] {
        // umask() tells the mask only by setting a new one, so it is set to 0 and put back at
        // once. The result is kept for later calls; a mask of 022 gives 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

void removeOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        ::sigaction(signal, nullptr, &old);
        if (old.sa_handler == SIG_IGN) {
            continue; // started under nohup or in the background: it stays so
        }
        // With no flags set, a signal is blocked while its own handler runs. The one that
        // removeAndEnd() raises is therefore delivered after it returns, under the default action,
        // and ends the process.
        struct sigaction action {};
        action.sa_handler = removeAndEnd;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
    ::signal(SIGXFSZ, SIG_IGN);
}

} // namespace temporary_file
