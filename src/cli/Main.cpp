// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet: prepares the windows' sheets without a screen.
#include "cli/LoadPdfPlugin.h"
#include "cli/SheetCommand.h"
#include "common/TemporaryFile.h"

#include <clocale>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

// A standard descriptor that the caller closed (">&-") is taken by /dev/null opened for
// reading, so that writes to it fail as they would on the closed one, and no file that the
// program opens later takes its number and receives what was meant for it.
void holdClosedStandardDescriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) == -1) {
            ::open("/dev/null", O_RDONLY);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // The system's own words in messages (a file's error) follow the user's locale, as they
    // do once Qt has started.
    holdClosedStandardDescriptors();
    temporary_file::removeOnSignals();
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> args(argv, argv + argc);
    // Qt (in the PDF module) starts only when a PDF is asked for: JSON and text output need
    // nothing of it, and starting it costs more than the sheet. It ends before the program.
    std::unique_ptr<cli::PdfPlugin> pdf;
    return cli::run(args, STDOUT_FILENO, std::cerr,
                    [&](const std::string& path) -> std::unique_ptr<cli::PdfPages> {
                        if (!pdf) {
                            pdf = cli::loadPdfPlugin(argc, argv, path);
                        }
                        return pdf->open(path);
                    });
}
