// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's page of a column arithmetic sheet: the filled sheet, marked as the key,
// with every answer in the key's ink where the pupil writes it. Sums, differences and
// products stand under their rule, right aligned with the digits; a long division is worked
// out under its dividend, its quotient under the divisor's line. Nothing is drawn at random.
#pragma once

#include "column/ColumnKey.h"
#include "column/ColumnProblems.h"
#include "report/Report.h"

#include <string>

namespace key_cells {
// Problem k of a column sheet: the result under the rule.
std::string result(int k);
// Problem k of a division sheet: the quotient under the divisor's line, line i (1, 2, …) of
// the working under the dividend, the rule under step s's product, and the remainder.
std::string quotient(int k);
std::string working(int k, int line);
std::string rule(int k, int step);
std::string remainder(int k);
} // namespace key_cells

// The key of a filled column sheet (QuickRep1) of the given operation: its page with every
// result under its rule, at least 8 pt, and every sign clear of its number; where a result
// cannot be set so there, every problem set anew, with its result, in the template's size on
// as many copies of `ownPaper` (an A4 column page with its header) as they take.
std::vector<report::Report> columnKeyPages(report::Report sheet, ColumnPage page,
                                           const ColumnProblems& problems,
                                           ColumnOperation operation, report::Report ownPaper);

// The key of a filled division sheet (QuickRep2): on the sheet's page, every division worked
// out under its dividend in the dividend's own size, so that each product stands under its
// digits, when every one has room there; otherwise every division set anew and worked out
// in the template's size on as many copies of `ownPaper` (an A4 division page with its
// header) as they take. No answer is set below 8 pt, no step below 7 pt.
std::vector<report::Report> divisionKeyPages(report::Report sheet, ColumnPage page,
                                             const ColumnProblems& problems,
                                             report::Report ownPaper);
