// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets loop of kalemtas-sheet: N preparations from one random sequence, each sheet
// written as soon as it is made (a JSON line, the text file's bytes, PDF pages), so that
// memory stays the same for one sheet or a million. With the answer key, a PDF gets the key
// pages after all the sheets: the sheets are prepared a second time from the same random
// state and answers for them (they draw only from the Random), rather than kept.
#pragma once

#include "cli/SheetCommand.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cli {

struct SheetsRequest {
    std::vector<std::string> answers{}; // --cevap, from the first for every sheet
    int sheets = 1;
    Format format = Format::Json;
    bool answerKey = false;
    std::string output{}; // --output; empty, "-" and "/dev/stdout" mean standard output
};

// A window as it stands before its first preparation.
using WindowOpener = std::function<std::unique_ptr<HeadlessWindow>()>;

// Prepares and writes the sheets. Throws KalemtasError for a failed preparation or write
// (the output then left as a failed write leaves it), ScriptedAnswerError for a bad answer;
// running out of memory is reported as a failed write of the output. Returns the most answers
// that one preparation took, so that the caller can name those that none asked for.
std::size_t writeSheets(const WindowOpener& openWindow, const Random& start,
                        const SheetsRequest& request, int standardOutput, const PdfOpener& openPdf);

} // namespace cli
