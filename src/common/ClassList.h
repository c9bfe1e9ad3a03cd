// SPDX-License-Identifier: GPL-3.0-or-later
// A class list as the teacher has it: names pasted one a line, or a text or CSV file saved by
// a spreadsheet or the school's system (UTF-8 with or without its mark, UTF-16 with its mark,
// or the older Windows-1254), read into the pupils' names in list order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The most sheets one class set holds, and so the most names a list may give.
inline constexpr int largestClassSet = 60;

struct ClassList {
    std::vector<std::string> names; // UTF-8, in list order
    std::string refusal;            // why the list gives no class set; empty when it does
    bool ok() const { return refusal.empty(); }
};

// The names of a pasted text or a file's bytes: lines without blanks around them, blank lines
// dropped; in a table (fields parted by semicolons, tabs or commas) the name column, found by
// its heading ("Adı Soyadı", or "Adı" and "Soyadı" joined) or else as the first column of
// words rather than numbers, below a heading row when there is one. Refused with one Turkish
// sentence when it holds no name or more than a class set takes.
ClassList readClassList(std::string_view bytes);

// The same from a file; refused when the file cannot be read or is far larger than a list.
ClassList readClassListFile(const std::string& path);
