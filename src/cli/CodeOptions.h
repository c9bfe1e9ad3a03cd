// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet --kod CODE: the options of a command line that brings a sheet back by its
// code. The code holds the window, the selection, the answers and the random state, so only
// the header, the output and the answer key may be given beside it.
#pragma once

#include "cli/CommandLine.h"
#include "sheet/SheetCodeContent.h"

#include <string>
#include <vector>

namespace cli {

// The options after the program's name. Throws UsageError for a window's name, a selection
// option, --cevap, --seed or --sheets (all of them in the code), and for the usual mistakes.
RunValues parseCodeOptions(const std::vector<Word>& words);

// The code's content; throws UsageError with the code's own message when it does not decode.
SheetCodeContent decodeCodeOption(const std::string& typed);

} // namespace cli
