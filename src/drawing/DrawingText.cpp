// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace report {

// Written from the value in thousandths: a page has thousands of numbers, and printf's
// formatting was most of the time of writing it. A value within a millionth of a tie between
// two thousandths goes to printf, which rounds the exact value, so that both ways agree.
void appendDrawingNumber(std::string& out, double value) {
    const double scaled = value * 1000;
    const double thousandths = std::round(scaled);
    if (!std::isfinite(scaled) || std::abs(scaled) >= 1e12 ||
        std::abs(std::abs(scaled - std::trunc(scaled)) - 0.5) < 1e-6) {
        char text[400];
        std::snprintf(text, sizeof text, "%.3f", value);
        std::string result = text;
        if (result.find('.') != std::string::npos) {
            result.erase(result.find_last_not_of('0') + 1);
            if (result.back() == '.') {
                result.pop_back();
            }
        }
        out += result == "-0" ? "0" : result;
        return;
    }
    long long whole = std::llabs(static_cast<long long>(thousandths));
    int fraction = static_cast<int>(whole % 1000);
    whole /= 1000;
    if (thousandths < 0) {
        out += '-';
    }
    out += std::to_string(whole);
    if (fraction != 0) {
        char digits[5] = {'.', char('0' + fraction / 100), char('0' + fraction / 10 % 10),
                          char('0' + fraction % 10), 0};
        std::string_view decimals = digits;
        out += decimals.substr(0, decimals.find_last_not_of('0') + 1);
    }
}

std::string drawingNumber(double value) {
    std::string text;
    appendDrawingNumber(text, value);
    return text;
}

void appendDrawingColor(std::string& out, const Color& color) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '#';
    for (const int part : {color.red, color.green, color.blue}) {
        out += hex[(part >> 4) & 0xF];
        out += hex[part & 0xF];
    }
}

std::string drawingColor(const Color& color) {
    std::string text;
    appendDrawingColor(text, color);
    return text;
}

} // namespace report
