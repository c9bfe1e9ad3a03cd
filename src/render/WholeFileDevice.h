// SPDX-License-Identifier: GPL-3.0-or-later
// A write-only QIODevice over a WholeFile, so that Qt's writers (QPdfWriter) stream into the
// temporary file and the target is replaced only on commit, with the same messages as every
// other file the program writes. Qt's code never sees an exception: a failed write is kept
// and thrown by commit() or throwIfFailed().
#pragma once

#include "common/SourceDate.h"
#include "common/WholeFile.h"

#include <QIODevice>

#include <exception>
#include <optional>
#include <string>

namespace report {

class WholeFileDevice : public QIODevice {
public:
    // Opened for writing; throws KalemtasError when the temporary file cannot be made.
    explicit WholeFileDevice(const std::string& path);
    // Straight to standard output.
    explicit WholeFileDevice(StandardOutput output);

    // The PDF's creation date becomes these date digits (see PdfCreationDateStamp).
    void stampCreationDate(const std::string& digits) { stamp_.emplace(digits); }
    // Throws the error of a failed write, if there was one.
    void throwIfFailed() const;
    // Throws the error of a failed write, else puts the file in place of the target.
    void commit();
    // Gives the file up for the error (see WholeFile::fail).
    [[noreturn]] void fail(int error) { file_.fail(error); }
    [[noreturn]] void abandon(const std::string& message) { file_.abandon(message); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    WholeFile file_;
    std::exception_ptr failure_;
    std::optional<PdfCreationDateStamp> stamp_;
    std::string stamped_;
};

} // namespace report
