// SPDX-License-Identifier: GPL-3.0-or-later
// "Kodla aç": a sheet brought back from the code printed on it. The teacher types the code; a
// code that does not decode is told in one line and changes nothing; otherwise a Yes/No box
// tells what the code opens, and on Yes the code's window comes to the front with the code's
// choices in its lists and shows the very sheet and its key (No changes nothing).
#pragma once

#include "common/Dialogs.h"
#include "registry/SheetCodeDescription.h"
#include "sheet/SheetCodeContent.h"

#include <functional>
#include <string>
#include <string_view>

// Shows the decoded code's sheet in its window.
using OpenSheetCode = std::function<void(const SheetCodeContent&)>;

// Asks for the code in an input box and opens it.
void openByCode(Dialogs& dialogs, const OpenSheetCode& open);

// Opens a typed code once the teacher confirms it; false when it opens nothing (having told
// why, for a code that does not decode).
bool openTypedCode(const std::string& typed, Dialogs& dialogs, const OpenSheetCode& open);
