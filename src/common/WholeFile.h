// SPDX-License-Identifier: GPL-3.0-or-later
// A file written whole or not at all. A regular file (new or existing) gets its bytes in a
// temporary file beside it (see TemporaryFile.h), which is synced and renamed over it only on
// commit, so any failure leaves an earlier file exactly as it was and no temporary file
// behind. An existing file keeps its permission bits, owner, group and extended attributes
// (its ACL among them), and a symbolic link keeps pointing at the file it names, which is the
// one replaced. Where a new file in its place could not keep those (a file with further hard
// links, an owner or an attribute that the user may not give a new file, a folder the user
// may not create files in), the file is rewritten in place instead: the bytes are gathered
// aside first, room for them is taken, and a write that fails part-way puts the earlier
// content back. What is not a regular file (a device, a pipe, a terminal, a file of /proc) is
// never replaced: the bytes are written straight to it, and a failure part-way cannot take back
// what was written, which its message then says.
#pragma once

#include "common/Errors.h"
#include "common/TemporaryFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The program's standard output (or a descriptor standing for it), as a WholeFile's target.
struct StandardOutput {
    int descriptor = STDOUT_FILENO;
};

// What a WholeFile may write to: any file, or only a regular one (a sheet file that a window
// opens afterwards, which a pipe or a device would leave it waiting on).
enum class WholeFileTargets { Any, RegularOnly };

class WholeFile {
public:
    // Opens the temporary file, or the file itself when it is written straight through.
    // Every failure throws KalemtasError naming the path as given and the reason in Turkish,
    // followed by note (a sentence of the caller's, may be empty).
    explicit WholeFile(std::string path, std::string note = {},
                       WholeFileTargets targets = WholeFileTargets::Any);
    // Standard output, written straight through and closed on commit, so that a failed close
    // is reported too; its messages name it "standart çıktı".
    explicit WholeFile(StandardOutput output);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    void write(std::string_view bytes);
    // Flushes; for a regular file syncs it and puts it in place of the previous one.
    void commit();

    // Whether the bytes go straight to a file that is not replaced.
    bool writesThrough() const { return through_; }
    // Whether the existing file is rewritten in place on commit rather than replaced.
    bool rewritesInPlace() const { return inPlace_; }

    // Gives the file up for the error (such as ENOMEM): the temporary file is removed and the
    // error thrown as a failed write would throw it.
    [[noreturn]] void fail(int error);
    // Gives the file up for a failure elsewhere (a preparation): the temporary file is removed
    // and the message thrown as a KalemtasError, with the note that what reached a stream
    // cannot be taken back when some did.
    [[noreturn]] void abandon(const std::string& message);

private:
    void flush();
    // The checks on the name that every build makes: refuses an empty name, a folder, and a
    // name ending in '/' that names no folder; whether the file exists, its status in info.
    bool checkName(struct stat& info) const;
    [[noreturn]] void throwError(const std::string& reason) const;
    // Gives the temporary file the existing file's owner, mode and extended attributes;
    // false where the user may not.
    bool takeOverAttributes();
    void openInPlace();
    void commitInPlace();
    void closeAll();

    std::string path_;   // as given, for the messages
    std::string target_; // the file replaced: the path, or the file its links lead to
    std::string note_;
    temporary_file::Created temporary_;
    std::string buffer_;
    int descriptor_ = -1;
    bool through_ = false;
    bool standardOutput_ = false;
    bool kernelFile_ = false; // a file of /proc, /sys or a terminal's
    std::size_t written_ = 0; // bytes that reached a file written straight through
    bool keepsMode_ = false;
    bool inPlace_ = false;
    int targetDescriptor_ = -1; // the existing file, when it is rewritten in place
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
};

// Where a failed operation stood: the reason for the same error differs between the file
// itself and the folder that holds it.
enum class FailedAt { File, Folder };

// The reason of a failed file operation in the teacher's words.
std::string fileErrorReason(int error, FailedAt place = FailedAt::Folder);

// The error of every file writer: the path as given, the reason in Turkish, then the note, if
// any, as one line.
KalemtasError fileWriteError(const std::string& path, const std::string& reason,
                             const std::string& note = {});

// Writes the bytes to the file through a WholeFile.
void writeWholeFile(const std::string& path, std::string_view bytes);

// "-" and "/dev/stdout": the names under which a command line means its standard output.
bool namesStandardOutput(std::string_view path);
