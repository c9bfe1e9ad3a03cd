// SPDX-License-Identifier: GPL-3.0-or-later
// The choices a decoded code makes in its window, as the page's form holds them: the options
// its lists (or the side-by-side window's inputs) are given, so that the form shows the very
// choices of a sheet opened by its code, as the windows choose them in their lists.
#pragma once

#include "sheet/SheetCodeContent.h"

#include <string>
#include <utility>
#include <vector>

namespace web {

struct CodeChoices {
    std::vector<std::pair<std::string, std::string>> values = {}; // ("--islem", "Toplama")
    std::vector<std::string> flags = {};                          // "--kutu"
};

// The content must be one that decodeSheetCode gave.
CodeChoices choicesOfCode(const SheetCodeContent& content);

} // namespace web
