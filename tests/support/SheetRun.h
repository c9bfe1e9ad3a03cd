// kalemtas-sheet run inside the test: its exit status, what it wrote, and the pages and path
// it handed to the PDF writer instead of writing a file.
#pragma once

#include "cli/SheetCommand.h"

#include <sstream>
#include <string>
#include <vector>

struct SheetRun {
    int status = 0;
    std::string out;
    std::string err;
    std::vector<report::Report> pdfPages;
    std::string pdfPath;
};

// The arguments after the program's name: the window, then its options.
inline SheetRun runKalemtasSheet(std::vector<std::string> args) {
    args.insert(args.begin(), "kalemtas-sheet");
    std::ostringstream out;
    std::ostringstream err;
    SheetRun run;
    run.status = cli::run(args, out, err,
                          [&](const std::vector<report::Report>& pages, const std::string& path) {
                              run.pdfPages = pages;
                              run.pdfPath = path;
                          });
    run.out = out.str();
    run.err = err.str();
    return run;
}
