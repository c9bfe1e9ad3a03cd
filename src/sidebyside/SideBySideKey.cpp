// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideKey.h"

#include "sidebyside/KeyAnswers.h"

#include <array>
#include <stdexcept>

namespace {

using namespace sidebyside_key;

using KeyForm = std::string (*)(std::string_view line);

// Turns problem lines into answer key lines by looking up the kind's code in a fixed table of
// formatting functions. Several kinds share one function because their lines have the same shape:
// all six addition kinds use sumKey. The whole-sheet function calls the single-line one for each
// line, and no state is kept between calls.
struct KindKey {
    int code;
    KeyForm form;
};

// Every kind of the side-by-side window with the form of its lines.
constexpr std::array<KindKey, 28> kindKeys = {{
    {.code = 101, .form = sumKey},
    {.code = 102, .form = sumKey},
    {.code = 103, .form = sumKey},
    {.code = 104, .form = sumKey},
    {.code = 105, .form = sumKey},
    {.code = 106, .form = sumKey},
    {.code = 201, .form = differenceKey},
    {.code = 202, .form = differenceKey},
    {.code = 203, .form = differenceKey},
    {.code = 204, .form = differenceKey},
    {.code = 205, .form = differenceKey},
    {.code = 301, .form = productKey},
    {.code = 302, .form = productKey},
    {.code = 303, .form = productKey},
    {.code = 304, .form = productKey},
    {.code = 305, .form = productKey},
    {.code = 306, .form = productKey},
    {.code = 307, .form = productKey},
    {.code = 308, .form = productKey},
    {.code = 401, .form = remainderQuotientKey},
    {.code = 402, .form = remainderQuotientKey},
    {.code = 403, .form = approximateQuotientKey},
    {.code = 404, .form = exactQuotientKey},
    {.code = 501, .form = naturalReadingKey},
    {.code = 502, .form = decimalReadingKey},
    {.code = 601, .form = metricConversionKey},
    {.code = 602, .form = metricConversionKey},
    {.code = 603, .form = timeConversionKey},
}};

} // namespace

// The first entry with the code decides. A 16-digit line of kind 501 goes to naturalReadingKey,
// which gives the empty text because it reads at most 15 digits; a code outside the table, such as
// 309, runs through the loop to the same result. Exceptions other than std::overflow_error reach
// the caller.
std::string sideBySideKeyLine(int kindCode, std::string_view problemLine) {
    for (const KindKey& kind : kindKeys) {
        if (kind.code != kindCode) {
            continue;
        }
        try {
            return kind.form(problemLine);
        } catch (const std::overflow_error&) {
            // Numbers beyond the exact arithmetic: no answer rather than a wrong one.
            return {};
        }
    }
    return {};
}

std::vector<std::string> sideBySideKeyLines(int kindCode,
                                            const std::vector<std::string>& problemLines) {
    std::vector<std::string> keyLines;
    keyLines.reserve(problemLines.size());
    // A line without an answer still adds an empty entry, so key line i always belongs to problem
    // line i.
    for (const std::string& line : problemLines) {
        keyLines.push_back(sideBySideKeyLine(kindCode, line));
    }
    return keyLines;
}
