// SPDX-License-Identifier: GPL-3.0-or-later
// The two templates of each column arithmetic window as data: the frame of the page plus
// the problem cells, by their designer names and at their places in millimetres.
// QuickRep1 holds 50 column problems (upper and lower number, sign, rule); QuickRep2 the
// long divisions (dividend against the bar, divisor underlined after it).
#pragma once

#include "column/ColumnProblems.h"
#include "report/Report.h"
#include "report/SheetFrame.h"

#include <string>

namespace column_cells {
// Problem k of the column sheet.
std::string upper(int k); // QRRichText(2k − 1)
std::string lower(int k); // QRRichText(2k)
std::string sign(int k);  // QRLabel(k)
std::string rule(int k);  // QRShape(k)
// Problem k of the division sheet.
std::string dividend(int k); // QRRichText(100 + 2k − 1)
std::string divisor(int k);  // QRRichText(100 + 2k)
} // namespace column_cells

TemplateKind columnTemplateKind(ColumnPage page);
TemplateKind divisionTemplateKind(ColumnPage page);

// QuickRep1 as designed: empty number cells, rules as wide as the number cells, signs "+".
report::Report makeColumnTemplate(ColumnPage page);
// QuickRep2 as designed: empty dividend and divisor cells.
report::Report makeDivisionTemplate(ColumnPage page);

// The right edge of the number cells of problem k's column, in report pixels: rules end
// there and grow to the left.
int columnRightEdgePixels(ColumnPage page, int k);
