// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's stacked fraction: a whole part, a numerator over its bar and a denominator,
// laid out as the sheets stack theirs (problem font, one row's tops) but in the key's ink and
// as wide as their digits need. It knows nothing of which answer it shows.
#pragma once

#include "fraction/StackedFraction.h"
#include "report/Report.h"

#include <string>

namespace fraction {

// Empty texts are not written: a whole number has no fraction, a proper fraction no whole.
struct KeyFraction {
    std::string whole;
    std::string numerator;
    std::string denominator;
};

// Which edge of the answer stands at the given place.
enum class KeyAnchor { LeftEdge, RightEdge };

// Room that the cells take for these texts, from the left of the whole part (or of the
// fraction when there is none) to the right of the fraction (or of the whole part).
double keyFractionWidth(const KeyFraction& answer);

// The top of a key denominator under a numerator of the row.
double denominatorTop(const RowTops& row);

// Adds the answer's cells, named prefix + "Whole", "Numerator" and "Denominator", with their
// left or right edge at x. Nothing is added for an answer with no text at all. The
// denominator stands no higher than the bar's bottom.
void addKeyFraction(report::Report& page, const std::string& prefix, const KeyFraction& answer,
                    double x, KeyAnchor anchor, const RowTops& row);

} // namespace fraction
