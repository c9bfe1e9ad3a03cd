// SPDX-License-Identifier: GPL-3.0-or-later
// "Kodla aç": a sheet brought back from the code printed on it. The teacher types the code; a
// code that does not decode is told in one line and changes nothing; otherwise the code's
// window comes to the front with the code's choices in its lists and shows the very sheet
// and its key.
#pragma once

#include "common/Dialogs.h"
#include "sheet/SheetCodeContent.h"

#include <functional>
#include <string>

// Shows the decoded code's sheet in its window.
using OpenSheetCode = std::function<void(const SheetCodeContent&)>;

// Asks for the code in an input box and opens it.
void openByCode(Dialogs& dialogs, const OpenSheetCode& open);

// Opens a typed code; false, having told why, when it opens nothing.
bool openTypedCode(const std::string& typed, Dialogs& dialogs, const OpenSheetCode& open);
