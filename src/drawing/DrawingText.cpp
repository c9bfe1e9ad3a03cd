// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingText.h"

#include <cstdio>

namespace report {

std::string drawingNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string result = text;
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') {
        result.pop_back();
    }
    return result == "-0" ? "0" : result;
}

std::string drawingColor(const Color& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red & 0xFF, color.green & 0xFF,
                  color.blue & 0xFF);
    return text;
}

} // namespace report
