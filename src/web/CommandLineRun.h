// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet run inside the page: its words in, and out the bytes that it writes to
// standard output and standard error and its exit status, as the program gives them. The
// page has no PDF writer of the program's: --format pdf is refused as a format the page does
// not offer, unless the caller hands its own pages to the run. Files named with --output are
// written to the module's memory.
#pragma once

#include "cli/SheetCommand.h"

#include <string>
#include <vector>

namespace web {

struct CommandLineResult {
    int exitStatus = 0;
    std::string standardOutput;
    std::string standardError;
};

// The words as they follow the program's name on a command line.
CommandLineResult runCommandLine(const std::vector<std::string>& words);
// The same, with --format pdf's pages handed to `openPdf`.
CommandLineResult runCommandLine(const std::vector<std::string>& words,
                                 const cli::PdfOpener& openPdf);

} // namespace web
