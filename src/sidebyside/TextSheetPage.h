// SPDX-License-Identifier: GPL-3.0-or-later
// The printable text sheet: the lines of one side-by-side preparation, numbered ("1) 45+7=")
// and set column by column in 3, 4 or 5 columns on as many A4 pages as they need, under the
// frame's header and footer. The answer key is the same layout with each key line in place of
// its problem line, in the key's ink. Pure layout: it draws nothing and computes no answers.
#pragma once

#include "report/Report.h"

#include <string>
#include <string_view>
#include <vector>

namespace text_sheet {

inline constexpr int fewestColumns = 3;
inline constexpr int mostColumns = 5;
// More lines than a teacher ever prints: past this no page is laid out at all.
inline constexpr int largestPrintableCount = 5000;
// The size of a problem line: large enough for a child to read and write beside.
inline constexpr int linePixels = 17;
// The smallest size a line is set in before it is broken into pieces one under the other.
inline constexpr int smallestPixels = 16;
// The smallest size of any piece of a line, on the sheet and on the key: 9 pt.
inline constexpr int readablePixels = 12;

// Where the problems stand on the band (millimetres) and how far apart the rows are.
inline constexpr double firstRowTop = 24;
inline constexpr double rowPitch = 11;
inline constexpr double lastRowBottom = 270;
inline constexpr double columnGap = 4; // kept free before the next column
inline constexpr double numberGap = 1.5;

enum class Role { Sheet, Key };

struct PageTexts {
    std::string title;   // the kind's menu name
    std::string teacher; // as typed; empty leaves the teacher cell empty
    std::string date;
    std::string documentTitle; // the print job's and the PDF's name
};

// Rows in one column of a page when no line is broken.
int rowsPerColumn();

// Width in report pixels of one line in the sheet's font at the given size.
double lineWidthPx(std::string_view line, double pixelSize);

// The most columns (5, then 4, then 3) in which every line, with its number, fits beside
// room for its answer; 3 when even three columns are too narrow for some line.
int defaultColumns(const std::vector<std::string>& lines);

// The pages of the lines in `columns` columns (3 … 5), at least one page, filled column by
// column; a line too long for its room is broken after a sign or a blank and takes the rows
// it needs.
std::vector<report::Report> layOutPages(const std::vector<std::string>& lines, int columns,
                                        const PageTexts& texts, Role role);

// How the lines are laid out beyond their columns.
struct LayoutChoice {
    int columns = fewestColumns;
    // The teacher chose the count: a page that the lines do not fill shares them out over all
    // its columns instead of leaving the last ones empty.
    bool everyColumn = false;
    // For the key: the sheet's problem lines, whose rows each key line takes, so that answer
    // k stands where problem k stands.
    const std::vector<std::string>* problemLines = nullptr;
};
std::vector<report::Report> layOutPages(const std::vector<std::string>& lines,
                                        const LayoutChoice& choice, const PageTexts& texts,
                                        Role role);

// Cell names of line `index` (from 0) on its page.
std::string numberCellName(int index);
std::string lineCellName(int index);
inline constexpr const char* TitleCell = "TitleText";

} // namespace text_sheet
