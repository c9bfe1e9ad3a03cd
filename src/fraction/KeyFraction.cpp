// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/KeyFraction.h"

#include <algorithm>
#include <utility>

namespace fraction {

namespace {

// A digit's room at the problem font's 16 px: a quarter more than Comic Neue's 2.2 mm, so that
// a somewhat wider face still fits.
constexpr double digitAllowance = 2.8;
// The fraction keeps the sheets' width at least, and a little room either side of its digits.
constexpr double sheetFractionWidth = 6.35;
constexpr double fractionPadding = 1.2;
// The sheets' whole part ends 0.1 mm before its fraction.
constexpr double wholeToFraction = 0.1;

double digitsWidth(const std::string& text) {
    return digitAllowance * double(text.size());
}

double wholeWidth(const KeyFraction& answer) {
    return answer.whole.empty() ? 0 : digitsWidth(answer.whole) + 0.4;
}

double fractionWidth(const KeyFraction& answer) {
    if (answer.numerator.empty() && answer.denominator.empty()) {
        return 0;
    }
    return std::max(sheetFractionWidth,
                    std::max(digitsWidth(answer.numerator), digitsWidth(answer.denominator)) +
                        fractionPadding);
}

report::Cell keyCell(report::Cell cell) {
    cell.color = report::keyInk;
    return cell;
}

} // namespace

// The sheets' second row puts its denominators a little into the bar above them; the key's
// start no higher than the bar's bottom, so that no digit touches it.
double denominatorTop(const RowTops& row) {
    return std::max(row.denominator, row.numerator + numeratorHeight);
}

double keyFractionWidth(const KeyFraction& answer) {
    const double whole = wholeWidth(answer);
    const double fraction = fractionWidth(answer);
    return whole + fraction + (whole > 0 && fraction > 0 ? wholeToFraction : 0);
}

void addKeyFraction(report::Report& page, const std::string& prefix, const KeyFraction& answer,
                    double x, KeyAnchor anchor, const RowTops& row) {
    const double left = anchor == KeyAnchor::LeftEdge ? x : x - keyFractionWidth(answer);
    const double whole = wholeWidth(answer);
    const double fraction = fractionWidth(answer);
    if (whole > 0) {
        report::Cell cell =
            problemCell(prefix + "Whole", {left, row.oneLine, whole, row.oneLineHeight},
                        fraction > 0 ? report::Align::Right : report::Align::Left);
        // A pixel inside the box, so that a digit whose ink overhangs its advance (the 1 of
        // informal faces) is not cut at the box's edge.
        cell.textMargin = 1;
        cell.setText(answer.whole);
        page.add(keyCell(std::move(cell)));
    }
    if (fraction > 0) {
        const double fractionLeft = left + whole + (whole > 0 ? wholeToFraction : 0);
        report::Cell numerator = problemCell(
            prefix + "Numerator", {fractionLeft, row.numerator, fraction, numeratorHeight},
            report::Align::Center);
        numerator.frame.bottom = true;
        numerator.setText(answer.numerator);
        page.add(keyCell(std::move(numerator)));
        report::Cell denominator =
            problemCell(prefix + "Denominator",
                        {fractionLeft, denominatorTop(row), fraction, denominatorHeight},
                        report::Align::Center);
        denominator.setText(answer.denominator);
        page.add(keyCell(std::move(denominator)));
    }
}

} // namespace fraction
