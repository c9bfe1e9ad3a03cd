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

// The key of a filled column sheet (QuickRep1) of the given operation.
report::Report columnKeyPage(report::Report sheet, const ColumnProblems& problems,
                             ColumnOperation operation);

// The key of a filled division sheet (QuickRep2). The working is written in the sheet's size
// where its row has room, in a smaller one (down to 9 pixels) where it has not; a division
// whose working does not fit even so (many steps on A5, more than one in its last row) keeps
// its quotient and, under the dividend's last digit, its remainder.
report::Report divisionKeyPage(report::Report sheet, ColumnPage page,
                               const ColumnProblems& problems);
