// SPDX-License-Identifier: GPL-3.0-or-later
// The problem lines that a side-by-side sheet's pages show, in order, read back from their
// line cells.
#pragma once

#include "report/Report.h"
#include "sidebyside/TextSheetPage.h"

#include <string>
#include <vector>

inline std::vector<std::string> pageLines(const std::vector<report::Report>& pages) {
    std::vector<std::string> lines;
    for (const report::Report& page : pages) {
        for (int i = 0; page.has(text_sheet::lineCellName(i)); ++i) {
            // A long line is broken into pieces that put together give it again.
            std::string line;
            for (const std::string& piece : page.cell(text_sheet::lineCellName(i)).lines) {
                line += piece;
            }
            lines.push_back(line);
        }
    }
    return lines;
}
