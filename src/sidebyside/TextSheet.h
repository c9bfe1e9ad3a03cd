// SPDX-License-Identifier: GPL-3.0-or-later
// A side-by-side preparation as a printable sheet: the kind, its lines and the header texts,
// with the pages that "Önizle" and "Yazdır" show and the answer key's pages. The lines come
// either from the preparation that wrote Kalemtas.txt or from one held in memory; a
// preparation of more lines than largestPrintableCount keeps the lines it is given, and its
// pages are refused.
#pragma once

#include "common/Dialogs.h"
#include "common/Random.h"
#include "report/Report.h"
#include "sheet/SheetSession.h"
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/TextSheetPage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SideBySideSelection {
    int kind = 0;
    SideBySideInputs inputs;
};

// The key line of one problem line, or the empty text while the kind has none.
std::string keyLine(int kindCode, std::string_view problemLine);

// What "Önizle" says of a sheet with too many lines to lay out.
std::string tooManyLinesMessage(long long count);

// Throws PreparationRefused (after the conversion errors that the preparation itself would
// throw) when the inputs ask for more lines than the pages can hold.
void requirePrintableCount(const SideBySideKind& kind, const SideBySideInputs& inputs);

// The sheet's code from the selection and the random state before the preparation (the sheet
// asks nothing): a count above sideBySideCodeCountLimit, or a shown list without an item (the
// command line's lists may be), has none.
SheetCoding<SideBySideSelection> textSheetCoding();

class TextSheet {
public:
    // The lines drawn in memory.
    void prepare(const SideBySideSelection& selection, Dialogs& dialogs, Random& random);
    // The lines of a preparation written elsewhere (the window passes none past the limit).
    void setLines(const SideBySideKind& kind, long long count, std::vector<std::string> lines);
    void applyHeader(const std::string& teacher, const std::string& date);
    // 3 … 5; 0 for the default of the lines.
    void setColumns(int columns) { columns_ = columns; }
    int columns() const;

    bool prepared() const { return kind_ != nullptr; }
    bool printable() const { return count_ <= text_sheet::largestPrintableCount; }
    long long count() const { return count_; }
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> keyLines() const;

    // Both throw PreparationRefused when the sheet is not printable.
    std::vector<report::Report> pages() const;
    std::vector<report::Report> keyPages() const;

private:
    std::vector<report::Report> layOut(const std::vector<std::string>& lines,
                                       text_sheet::Role role) const;

    const SideBySideKind* kind_ = nullptr;
    long long count_ = 0;
    std::vector<std::string> lines_;
    std::string teacher_;
    std::string date_;
    int columns_ = 0;
};
