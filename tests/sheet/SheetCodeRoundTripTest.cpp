// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetCodeSamples.h"
#include "common/ReedSolomon31.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Encodes contents of each window, decodes the code and expects the same content back, then
// damages codes and expects SheetCodeError. The contents come from randomContent, which draws
// within a window's ranges, or from largestContents, which walks its choice paths with the answers
// at their top. Fixed engine seeds repeat the same engine output on each run, so a failure can be
// reproduced. The tests that damage codes strip the hyphens first and work on the bare symbols.
TEST(SheetCodeRoundTrip, EveryWindowOverManyContents) {
    std::mt19937_64 engine(29);
    for (const SheetWindow window : everyWindow()) {
        std::set<std::string> codes;
        for (int i = 0; i < 3000; ++i) {
            const SheetCodeContent content = randomContent(window, engine);
            const std::string code = encodeSheetCode(content);
            EXPECT_EQ(decodeSheetCode(code), content) << code;
            codes.insert(code);
        }
        // The 64-bit state is drawn anew for each content, so a repeated code is very unlikely; up
        // to 9 repeats in 3000 are still accepted.
        EXPECT_GT(codes.size(), 2990u) << sheetWindowName(window);
    }
}

TEST(SheetCodeRoundTrip, StatesAtTheEdgesOfTheirWords) {
    std::mt19937_64 engine(31);
    for (const SheetWindow window : everyWindow()) {
        // The values sit around the border of the two 32-bit halves: 0xFFFFFFFF fills the low half
        // alone, 0x100000000 is the first to need the high half, and 0xFFFFFFFF00000000 leaves the
        // low half empty.
        for (const std::uint64_t state :
             {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0xFFFFFFFF},
              std::uint64_t{0x100000000}, ~std::uint64_t{0}, std::uint64_t{0xFFFFFFFF00000000}}) {
            SheetCodeContent content = randomContent(window, engine);
            content.randomState = state;
            EXPECT_EQ(decodeSheetCode(encodeSheetCode(content)), content);
        }
    }
}

// Every path through every window's choices, with its answers and the random state at their
// largest, fits in the 21 symbols of fields: the codes have one length for all windows.
TEST(SheetCodeRoundTrip, TheLargestCodeOfEveryWindowFits) {
    for (const SheetWindow window : everyWindow()) {
        double largestBits = 0;
        std::string largestCode;
        for (const SheetCodeContent& content : largestContents(window)) {
            // Top answers may form a combination that the window refuses; such a path must not
            // count towards the largest size.
            if (refused(content)) {
                continue;
            }
            const std::string code = encodeSheetCode(content);
            EXPECT_EQ(decodeSheetCode(code), content) << code;
            // A mixed-radix number takes as many values as the product of its radixes, so its size
            // in bits is the sum of their logarithms: radixes 4 and 8 give 2 + 3 = 5 bits for 32
            // values. The sum also avoids a product that may outgrow a 64-bit integer.
            double bits = 0;
            for (const RadixField& field : sheetCodeRadixFields(content)) {
                bits += std::log2(static_cast<double>(field.radix));
            }
            if (bits > largestBits) {
                largestBits = bits;
                largestCode = code;
            }
        }
        // 21 symbols of 31 hold 104.0 bits.
        EXPECT_LT(largestBits, 21 * std::log2(31.0));
        std::cout << sheetWindowName(window) << ": largest code " << largestCode << ", "
                  << largestBits << " bits of " << 21 * std::log2(31.0) << "\n";
    }
}

TEST(SheetCodeRoundTrip, TheCheckSymbolCatchesChangesAndSwapsOfRealCodes) {
    std::mt19937_64 engine(37);
    for (const SheetWindow window : everyWindow()) {
        for (int i = 0; i < 20; ++i) {
            std::string code = encodeSheetCode(randomContent(window, engine));
            // With the hyphens left in, some changes and swaps would hit a separator instead of a
            // symbol.
            std::erase(code, '-');
            for (std::size_t at = 0; at < code.size(); ++at) {
                for (const char other : sheet_code_text::alphabet) {
                    if (other != code[at]) {
                        std::string changed = code;
                        changed[at] = other;
                        EXPECT_THROW(decodeSheetCode(changed), SheetCodeError) << changed;
                    }
                }
                // Swapping equal neighbours gives back the same code, which still opens.
                if (at + 1 < code.size() && code[at] != code[at + 1]) {
                    std::string swapped = code;
                    std::swap(swapped[at], swapped[at + 1]);
                    EXPECT_THROW(decodeSheetCode(swapped), SheetCodeError) << swapped;
                }
            }
        }
    }
}

// Exhaustively, for one code of each window: every one or two wrong symbols, and every swap of
// neighbours, is refused, never read as another sheet. One wrong symbol or a swap goes through
// the whole reading; two (248,400 texts a code) through the two checks that reading starts with.
TEST(SheetCodeRoundTrip, EveryMistakeOfOneOrTwoSymbolsIsRefused) {
    std::mt19937_64 engine(39);
    for (const SheetWindow window : everyWindow()) {
        std::string code = encodeSheetCode(randomContent(window, engine));
        std::erase(code, '-');
        ASSERT_EQ(code.size(), 24u);
        std::vector<int> symbols;
        for (const char c : code) {
            symbols.push_back(static_cast<int>(sheet_code_text::alphabet.find(c)));
        }
        // Unless the intact code passes, a count of zero below would prove nothing about the
        // damaged ones.
        ASSERT_TRUE(reed_solomon_31::checksHold(symbols));
        int passed = 0;
        for (std::size_t first = 0; first < symbols.size(); ++first) {
            for (int a = 0; a < sheet_code_text::base; ++a) {
                if (a == symbols[first]) {
                    continue;
                }
                std::string once = code;
                once[first] = sheet_code_text::alphabet[static_cast<std::size_t>(a)];
                EXPECT_THROW(decodeSheetCode(once), SheetCodeError) << once;
                std::vector<int> twice = symbols;
                twice[first] = a;
                // Starting after first takes each pair of places once: 24 * 23 / 2 = 276 pairs,
                // each with 30 * 30 wrong values, make the 248,400 texts.
                for (std::size_t second = first + 1; second < symbols.size(); ++second) {
                    for (int b = 0; b < sheet_code_text::base; ++b) {
                        if (b != symbols[second]) {
                            twice[second] = b;
                            passed += reed_solomon_31::checksHold(twice) ? 1 : 0;
                        }
                    }
                    // Put the right symbol back, or the next place would be tried with three wrong
                    // symbols.
                    twice[second] = symbols[second];
                }
            }
            if (first + 1 < code.size() && code[first] != code[first + 1]) {
                std::string swapped = code;
                std::swap(swapped[first], swapped[first + 1]);
                EXPECT_THROW(decodeSheetCode(swapped), SheetCodeError) << swapped;
            }
        }
        EXPECT_EQ(passed, 0) << sheetWindowName(window) << " " << code;
    }
}

TEST(SheetCodeRoundTrip, WindowNames) {
    std::vector<std::string_view> names;
    for (const SheetWindow window : everyWindow()) {
        names.push_back(sheetWindowName(window));
    }
    // The names are compared in everyWindow's order, so a window added or moved there has to be
    // matched here.
    EXPECT_EQ(names,
              (std::vector<std::string_view>{"tam-sayfa", "yarim-sayfa", "yan-yana", "kesirler",
                                             "kesir-alistirmalari", "sayi-alistirmalari"}));
}

} // namespace
