// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet run inside the test: its exit status, what it wrote, and the pages and path
// it handed to the PDF writer instead of writing a file.
#pragma once

#include "cli/SheetCommand.h"
#include "common/Errors.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

struct SheetRun {
    int status = 0;
    std::string out;
    std::string err;
    std::vector<report::Report> pdfPages;
    std::string pdfPath;
};

// Keeps the pages that the command hands to its PDF, in their order.
class RecordingPdf : public cli::PdfPages {
public:
    explicit RecordingPdf(SheetRun& run) : run_(run) {}
    void add(const report::Report& page) override { run_.pdfPages.push_back(page); }
    void commit() override {}
    [[noreturn]] void fail(int) override { throw KalemtasError("bellek yetmedi"); }
    [[noreturn]] void abandon(const std::string& message) override { throw KalemtasError(message); }

private:
    SheetRun& run_;
};

// The arguments after the program's name: the window, then its options. Standard output is a
// temporary file, read back once the command has closed it.
inline SheetRun runKalemtasSheet(std::vector<std::string> args) {
    args.insert(args.begin(), "kalemtas-sheet");
    std::FILE* out = std::tmpfile();
    std::ostringstream err;
    SheetRun run;
    const int descriptor = ::dup(::fileno(out));
    run.status = cli::run(args, descriptor, err, [&](const std::string& path) {
        run.pdfPath = path;
        return std::make_unique<RecordingPdf>(run);
    });
    // The command closes standard output only when it writes to it; nothing has been opened
    // since, so the number is still this one.
    ::close(descriptor);
    std::rewind(out);
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
        run.out.append(buffer, n);
    }
    std::fclose(out);
    run.err = err.str();
    return run;
}
