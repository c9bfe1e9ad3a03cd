// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pages to one PDF file on each page's own paper, fonts embedded. The file is
// written whole or not at all: a failure leaves an earlier file as it was.
#pragma once

#include "render/PageLoop.h"
#include "render/WholeFileDevice.h"
#include "report/Report.h"

#include <QPdfWriter>

#include <memory>
#include <string>
#include <vector>

namespace report {

// One PDF, its pages painted and streamed into the file as they are added, so that memory
// does not grow with their number. The title is the first page's name.
class PdfFile {
public:
    // Throws KalemtasError when the temporary file cannot be made.
    explicit PdfFile(const std::string& path);
    // Straight to standard output, never replaced.
    explicit PdfFile(StandardOutput output);
    // A document not committed is given up; its file is removed.
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Paints the page after those added before. Throws KalemtasError for a failed write.
    void add(const Report& page);
    // Ends the document and puts the file in place; throws when no page was added.
    void commit();
    // Gives the file up for the error, as a failed write would (see WholeFile::fail).
    [[noreturn]] void fail(int error) { file_.fail(error); }
    // Gives the file up for a failure elsewhere (see WholeFile::abandon).
    [[noreturn]] void abandon(const std::string& message) { file_.abandon(message); }

private:
    std::string path_;
    WholeFileDevice file_;
    std::unique_ptr<QPdfWriter> writer_;
    PageSequence pages_;
};

// Throws KalemtasError, naming the file and the reason, when it cannot be written.
void writePdf(const std::vector<Report>& pages, const std::string& path);

} // namespace report
