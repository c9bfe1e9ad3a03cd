// SPDX-License-Identifier: GPL-3.0-or-later
// Codes printed by earlier releases open the very sheets and keys they were printed on.
#include "sheet/GoldenSheetCodes.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The JSON without its "code" and "keyCode" entries, the codes as this release prints them.
std::string withoutCode(std::string json) {
    for (const std::string& field : {std::string(",\"code\":\""), std::string(",\"keyCode\":\"")}) {
        if (const std::size_t at = json.find(field); at != std::string::npos) {
            json.erase(at, json.find('"', at + field.size()) + 1 - at);
        }
    }
    return json;
}

std::string keyPart(const std::string& json) {
    std::size_t first = std::string::npos;
    for (const char* name : {"\"key\":", "\"keyLines\":", "\"leftKey\":"}) {
        first = std::min(first, json.find(name));
    }
    return first == std::string::npos ? std::string() : json.substr(first);
}

TEST(GoldenSheetCodes, EveryCodeOfAnEarlierReleaseOpensItsSheetAndKey) {
    for (const GoldenSheetCode& golden : goldenSheetCodes206()) {
        SCOPED_TRACE(std::string(golden.code) + ": " + std::string(golden.command));
        const SheetRun run = runKalemtasSheet(
            {"--kod", std::string(golden.code), "--tarih", "01/01/2020", "--anahtar"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string json = withoutCode(run.out);
        EXPECT_EQ(json.substr(0, golden.sheet.size()), golden.sheet);
        EXPECT_EQ(keyPart(json).substr(0, golden.key.size()), golden.key);
    }
}

} // namespace
