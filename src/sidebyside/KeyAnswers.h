// SPDX-License-Identifier: GPL-3.0-or-later
// The key line of each form of side-by-side problem; SideBySideKey.cpp picks the form by
// the kind. Each takes the problem line as written and gives an empty text for a line that
// it cannot read.
#pragma once

#include <string>
#include <string_view>

namespace sidebyside_key {

// "a+b+…=", "a-b=", "aXb=": the exact sum, difference or product after "=".
std::string sumKey(std::string_view line);
std::string differenceKey(std::string_view line);
std::string productKey(std::string_view line);

// "a÷b=" of whole numbers: the quotient, then " (kalan r)" when r is not 0.
std::string remainderQuotientKey(std::string_view line);
// "a÷b=": the exact quotient when it ends within three decimals, otherwise rounded halves up
// to two and followed by " (yaklaşık)".
std::string approximateQuotientKey(std::string_view line);
// "a÷b=": the exact quotient, whatever its length.
std::string exactQuotientKey(std::string_view line);

// "1001900": the number, " = " and its words.
std::string naturalReadingKey(std::string_view line);
// "3075,4001": the number, " = ", the whole part's words, " tam ", the fraction's place and
// its digits' words.
std::string decimalReadingKey(std::string_view line);

// "45000 m=..........km": the dots replaced by the value in the target unit and a blank.
std::string metricConversionKey(std::string_view line);
// "180 sn=.....dk": the same for the time units.
std::string timeConversionKey(std::string_view line);

} // namespace sidebyside_key
