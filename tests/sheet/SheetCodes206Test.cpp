// SPDX-License-Identifier: GPL-3.0-or-later
// Every code that release 2.06 could print still opens: each path through 2.06's frozen lists,
// with its answers at both ends of their ranges, decodes against today's lists to the same
// answers and random state, or is refused only because the sheet cannot be prepared.
#include "sheet/SheetCodes206.h"
#include "SheetCodeSamples.h"
#include "common/MixedRadix.h"

#include <gtest/gtest.h>

namespace {

std::vector<SheetCodeContent> everyContent206(SheetWindow window, bool highest) {
    return everyPathContent(window, sheetCodeFields206(window), highest, 0x89ABCDEF01);
}

TEST(SheetCodes206, EveryPathOfAnEarlierReleaseStillOpens) {
    for (const SheetWindow window : everyWindow()) {
        int opened = 0;
        for (const bool highest : {false, true}) {
            for (const SheetCodeContent& then : everyContent206(window, highest)) {
                const std::string code = sheet_code_text::codeText(
                    MixedRadixNumber::fromFields(radixFields206(then),
                                                 sheet_code_text::dataSymbolCount)
                        .digits());
                try {
                    const SheetCodeContent now = decodeSheetCode(code);
                    EXPECT_EQ(now.window, then.window);
                    EXPECT_EQ(now.answers, then.answers) << code;
                    EXPECT_EQ(now.randomState, then.randomState);
                    ++opened;
                } catch (const SheetCodeError& error) {
                    EXPECT_TRUE(
                        std::string(error.what())
                            .starts_with("Bu kâğıt kodu hazırlanamayan bir kâğıdı gösteriyor"))
                        << code << ": " << error.what();
                }
            }
        }
        EXPECT_GT(opened, 0) << sheetWindowName(window);
    }
}

} // namespace
