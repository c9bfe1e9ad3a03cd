// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/CommandLineRun.h"

#include "cli/SheetCommand.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace web {
namespace {

// Standard output is a file in the module's memory, read back after the run: the command
// writes to a descriptor and closes it, as it does to the program's own. Named for the
// process, so that the tests' runs outside the page keep apart.
std::string outputPath() {
    return "/tmp/kalemtas-sheet-standard-output-" + std::to_string(::getpid());
}

std::unique_ptr<cli::PdfPages> refusePdf(const std::string&) {
    throw cli::UsageError("--format pdf: bu sayfa PDF yazmaz; PDF'i kalemtas-sheet programı yazar");
}

std::string readAndRemove(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ::unlink(path.c_str());
    return bytes;
}

} // namespace

CommandLineResult runCommandLine(const std::vector<std::string>& words) {
    return runCommandLine(words, refusePdf);
}

CommandLineResult runCommandLine(const std::vector<std::string>& words,
                                 const cli::PdfOpener& openPdf) {
    std::vector<std::string> args{"kalemtas-sheet"};
    args.insert(args.end(), words.begin(), words.end());
    CommandLineResult result;
    const std::string path = outputPath();
    // A new file of this run's own: a shared /tmp outside the page may hold anything by the name.
    ::unlink(path.c_str());
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        result.exitStatus = 1;
        result.standardError = std::string("kalemtas-sheet: standart çıktı açılamadı (") +
                               std::strerror(errno) + ").\n";
        return result;
    }
    std::ostringstream errors;
    result.exitStatus = cli::run(args, descriptor, errors, openPdf);
    // A run refused before its output was opened leaves the descriptor open.
    if (::fcntl(descriptor, F_GETFD) != -1) {
        ::close(descriptor);
    }
    result.standardOutput = readAndRemove(path);
    result.standardError = errors.str();
    return result;
}

} // namespace web
