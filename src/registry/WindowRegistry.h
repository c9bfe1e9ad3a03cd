// SPDX-License-Identifier: GPL-3.0-or-later
// The printable windows, one row each: the name kalemtas-sheet knows it by, the fields of its
// sheet code and, for a window whose selection is its lists, the rules of those lists. The
// sheet code, the command line and the windows' own twin table (app/AppWindows) read it in
// place of a switch over the window. This folder names the families; src/sheet names none.
#pragma once

#include "common/ListRules.h"
#include "sheet/SheetCodeContent.h"
#include "sheet/SheetSession.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct WindowEntry {
    SheetWindow window = SheetWindow::FullPageColumn;
    std::string_view command = {}; // "tam-sayfa"
    // As the launcher's button names it, with the paper where two windows share a sheet.
    std::string_view title = {}; // "Tam Sayfa (A4)"
    const SheetCodeFields& (*codeFields)() = nullptr;
    // The lists' rules; nullptr for the side-by-side window, whose rules are its kinds table.
    const WindowLists& (*lists)() = nullptr;
    // How its sheet is made from a decoded code, without any window: the code's selection,
    // answers and random state through the sheet session. Throws as the preparation would.
    PreparedSheet (*openCode)(const SheetCodeContent& content,
                              const SheetHeaderTexts& header) = nullptr;
    // The lines that tell a decoded code's choices and answers before it is opened.
    void (*describe)(std::vector<std::string>& lines, const SheetCodeContent& content) = nullptr;
};

// Every window, in the order of SheetWindow (the order codes number them and the help lists
// them).
const std::array<WindowEntry, sheetWindowCount>& windowEntries();

const WindowEntry& windowEntry(SheetWindow window);
