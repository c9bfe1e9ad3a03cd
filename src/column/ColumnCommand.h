// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet for the two column arithmetic windows: --islem and --ozellik fill the two
// lists, and the sheet runs the same preparation as the window.
#pragma once

#include "cli/SheetCommand.h"
#include "column/ColumnProblems.h"

namespace cli {

WindowCommand columnCommand(ColumnPage page, const std::string& description);

} // namespace cli
