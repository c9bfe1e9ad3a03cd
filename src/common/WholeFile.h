// A file written whole or not at all: the bytes go into a temporary file beside the target,
// which is synced and renamed over it only on commit, so any failure leaves an earlier file
// exactly as it was and no temporary file behind. A link's target is replaced (the link
// stays), with the earlier file's permissions; a device or a pipe is written straight through.
#pragma once

#include "common/Errors.h"

#include <string>
#include <string_view>

class WholeFile {
public:
    // Creates the temporary file. Every failure throws KalemtasError naming the file and the
    // reason in Turkish, followed by note (a sentence of the caller's, may be empty).
    explicit WholeFile(std::string path, std::string note = {});
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    void write(std::string_view bytes);
    // Flushes, syncs and renames the temporary file over the target.
    void commit();

private:
    void flush();
    [[noreturn]] void fail(int error);
    [[noreturn]] void throwError(const std::string& reason) const;
    void removeTemporary() const;

    std::string path_;
    std::string note_;
    std::string target_;    // the file that the temporary file replaces
    std::string temporary_; // empty when writing straight through
    std::string buffer_;
    int descriptor_ = -1;
};

// The error of every file writer: the file, the reason in Turkish, then the note, if any.
KalemtasError fileWriteError(const std::string& path, const std::string& reason,
                             const std::string& note = {});

// Writes the bytes to the file through a WholeFile.
void writeWholeFile(const std::string& path, std::string_view bytes);
