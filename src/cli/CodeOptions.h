// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet --kod CODE: the options of a command line that brings a sheet back by its
// code. The code holds the window, the selection, the answers and the random state, so only
// the header, the output and the answer key may be given beside it.
#pragma once

#include "sheet/SheetCodeContent.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct CodeOptions {
    std::optional<std::string> code;
    std::string teacher;
    std::optional<std::string> date;
    std::string formatText = "json";
    std::string output;
    bool answerKey = false;
    bool omitCode = false; // --kodsuz
};

// Whether the command line asks for a sheet by its code: an option first, where a window's
// name would stand, and --kod among the arguments.
bool asksForCode(const std::vector<std::string>& args);

// The options after the program's name. Throws UsageError for a window's name, a selection
// option, --cevap, --seed or --sheets (all of them in the code), and for the usual mistakes.
CodeOptions parseCodeOptions(const std::vector<std::string>& args);

// The code's content; throws UsageError with the code's own message when it does not decode.
SheetCodeContent decodeCodeOption(const std::string& typed);

} // namespace cli
