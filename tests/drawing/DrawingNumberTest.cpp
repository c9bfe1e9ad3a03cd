// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// What printf makes of the value, rounded exactly, without trailing zeros.
std::string printfNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string result = text;
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') {
        result.pop_back();
    }
    return result == "-0" ? "0" : result;
}

TEST(DrawingNumber, IsWhatPrintfWritesWithoutTrailingZeros) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-0.0004, "0"},
        {12.5, "12.5"},
        {210, "210"},
        {0.26458, "0.265"},
        {-3.1, "-3.1"},
        {0.0005, "0.001"},
        // Ties in thousandths, which the exact value decides (half to even, or the side it
        // lies on), not the value times 1000.
        {8247.0625, "8247.062"},
        {-8247.0625, "-8247.062"},
        {8256.5874999999996, "8256.587"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report::drawingNumber(c.value), c.text) << c.value;
    }
    // Every position a page takes, in 1/64 of a report pixel, over more than a metre.
    for (int i = -300000; i <= 300000; ++i) {
        const double millimetres = i / 64.0 * report::mmPerPixel;
        ASSERT_EQ(report::drawingNumber(millimetres), printfNumber(millimetres)) << i;
    }
}

TEST(DrawingNumber, ColoursAreLowerCaseHex) {
    EXPECT_EQ(report::drawingColor(report::keyInk), "#005ac8");
    EXPECT_EQ(report::drawingColor({.red = 255, .green = 16, .blue = 1}), "#ff1001");
}

} // namespace
