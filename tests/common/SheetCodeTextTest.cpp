// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SheetCodeText.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>

namespace {

using namespace sheet_code_text;

// Checks how a sheet code is written as text and read back. Random base digits go through
// codeText, which adds a check symbol and dashes, and typedDigits must return the same digits from
// tidy, loosely typed or word-processed forms. Damaged texts go through refusal, which turns the
// thrown error into a string to compare. The engines have fixed seeds and are passed by reference,
// so each call draws new digits.
std::vector<int> randomDigits(std::mt19937_64& engine) {
    std::vector<int> digits;
    for (std::size_t i = 0; i < dataSymbolCount; ++i) {
        digits.push_back(std::uniform_int_distribution<int>(0, base - 1)(engine));
    }
    return digits;
}

// Success gives "(accepted)", a text unlike the expected error messages, so one string comparison
// covers both outcomes. Only SheetCodeError is caught; another exception type escapes and fails
// the calling test.
std::string refusal(std::string_view typed) {
    try {
        typedDigits(typed);
    } catch (const SheetCodeError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(SheetCodeText, AlphabetHasThirtyOneSymbolsAndNoLookAlikes) {
    // The set drops duplicates, so 31 here and 31 in the alphabet itself together prove that no
    // symbol repeats.
    const std::set<char> symbols(alphabet.begin(), alphabet.end());
    EXPECT_EQ(symbols.size(), 31u);
    EXPECT_EQ(alphabet.size(), 31u);
    for (const char lookAlike : {'0', 'O', '1', 'I', 'L'}) {
        EXPECT_EQ(alphabet.find(lookAlike), std::string_view::npos) << lookAlike;
    }
}

TEST(SheetCodeText, IsPrintedInFiveGroupsOfFour) {
    std::mt19937_64 engine(7);
    // The class holds 8 digits, A-H (8), J, K, M, N (4) and P-Z (11), which makes the same 31
    // symbols.
    const std::regex shape("[2-9A-HJKMNP-Z]{4}(-[2-9A-HJKMNP-Z]{4}){4}");
    for (int i = 0; i < 200; ++i) {
        const std::string text = codeText(randomDigits(engine));
        EXPECT_TRUE(std::regex_match(text, shape)) << text;
    }
}

TEST(SheetCodeText, ReadsBackWithBlanksDashesAndLowerCase) {
    std::mt19937_64 engine(11);
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> digits = randomDigits(engine);
        const std::string text = codeText(digits);
        std::string loose;
        for (const char c : text) {
            loose +=
                c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Every third code also gets a dash after each character, so separators may stand
            // inside a group and in a row: "22-2" turns into "2-2- -2-".
            if (i % 3 == 0) {
                loose += "-";
            }
        }
        EXPECT_EQ(typedDigits(text), digits);
        EXPECT_EQ(typedDigits(loose), digits) << loose;
        std::string padded = "  ";
        padded += text;
        padded += "  ";
        EXPECT_EQ(typedDigits(padded), digits);
    }
}

// What a word processor puts between the groups reads as the dash that was typed.
TEST(SheetCodeText, EnAndEmDashesAndNoBreakSpacesSeparateGroups) {
    std::mt19937_64 engine(23);
    const std::vector<int> digits = randomDigits(engine);
    const std::string text = codeText(digits);
    for (const std::string_view separator : {"\u2013", "\u2014", "\u00A0", " \u2013 ", "\u00A0-"}) {
        std::string typed;
        for (const char c : text) {
            typed += c == '-' ? std::string(separator) : std::string(1, c);
        }
        EXPECT_EQ(typedDigits(typed), digits) << typed;
    }
    // Half of a dash is no separator.
    EXPECT_EQ(refusal(text.substr(0, 4) + "\xE2\x80" + text.substr(5)),
              "Kâğıt kodunda geçersiz karakter: '\\xE2' (kodda 0, O, 1, I ve L yoktur).");
}

TEST(SheetCodeText, AllZeroDigitsAreACodeToo) {
    // Digit 0 is written '2', and the check digit of all zeros is 0 as well, hence twenty equal
    // symbols.
    const std::vector<int> zeros(dataSymbolCount, 0);
    EXPECT_EQ(codeText(zeros), "2222-2222-2222-2222-2222");
    EXPECT_EQ(typedDigits("2222-2222-2222-2222-2222"), zeros);
}

TEST(SheetCodeText, EverySingleChangedSymbolIsRefused) {
    std::mt19937_64 engine(13);
    for (int i = 0; i < 50; ++i) {
        std::vector<int> digits = randomDigits(engine);
        // With the check digit appended, the loop below also alters the check symbol itself, not
        // just the data symbols.
        digits.push_back(checkDigit(digits));
        for (std::size_t at = 0; at < digits.size(); ++at) {
            for (int other = 0; other < base; ++other) {
                if (other == digits[at]) {
                    continue;
                }
                std::string typed;
                for (std::size_t j = 0; j < digits.size(); ++j) {
                    typed += alphabet[static_cast<std::size_t>(j == at ? other : digits[j])];
                }
                EXPECT_EQ(refusal(typed), "Kâğıt kodu yanlış yazılmış: denetim karakteri tutmuyor.")
                    << typed;
            }
        }
    }
}

TEST(SheetCodeText, EverySwapOfNeighboursIsRefused) {
    std::mt19937_64 engine(17);
    int swaps = 0;
    for (int i = 0; i < 500; ++i) {
        std::string typed = codeText(randomDigits(engine));
        // Without the dashes, the last symbol of one group is next to the first of the following
        // one. Swapping a symbol with a dash would leave the digits unchanged and be accepted.
        std::erase(typed, '-');
        for (std::size_t at = 0; at + 1 < typed.size(); ++at) {
            // Swapping two equal symbols gives back the same valid code.
            if (typed[at] == typed[at + 1]) {
                continue;
            }
            std::string swapped = typed;
            std::swap(swapped[at], swapped[at + 1]);
            EXPECT_NE(refusal(swapped), "(accepted)") << swapped;
            ++swaps;
        }
    }
    // Guards against passing without having tried a single swap.
    EXPECT_GT(swaps, 0);
}

struct BadText {
    std::string typed;
    std::string message;
};

TEST(SheetCodeText, JunkGivesItsMessage) {
    // Separators don't count towards the length: the third text has 23 bytes but 19 symbols. A bad
    // character is reported before a wrong count, as "2222-2222-1222" shows with only 12 symbols,
    // and 97 symbols get the too-long message instead of a count. The last case differs from the
    // valid all-zero code only in its check symbol.
    const std::vector<BadText> cases = {
        {.typed = "", .message = "Kâğıt kodu boş."},
        {.typed = "  - -  ", .message = "Kâğıt kodu boş."},
        {.typed = "2222-2222-2222-2222-222",
         .message = "Kâğıt kodu 20 karakterdir; yazılan: 19 karakter."},
        {.typed = "2222-2222-2222-2222-2222-2",
         .message = "Kâğıt kodu 20 karakterdir; yazılan: 21 karakter."},
        {.typed = "2222-O222-2222-2222-2222",
         .message = "Kâğıt kodunda geçersiz karakter: 'O' (kodda 0, O, 1, I ve L yoktur)."},
        {.typed = "2222-2222-1222",
         .message = "Kâğıt kodunda geçersiz karakter: '1' (kodda 0, O, 1, I ve L yoktur)."},
        {.typed = "l222",
         .message = "Kâğıt kodunda geçersiz karakter: 'l' (kodda 0, O, 1, I ve L yoktur)."},
        {.typed = "22ı2",
         .message = "Kâğıt kodunda geçersiz karakter: 'ı' (kodda 0, O, 1, I ve L yoktur)."},
        {.typed = "22\n2",
         .message = "Kâğıt kodunda geçersiz karakter: '\\n' (kodda 0, O, 1, I ve L yoktur)."},
        {.typed = "22\xff"
                  "2",
         .message = "Kâğıt kodunda geçersiz karakter: '\\xFF' (kodda 0, O, 1, I ve L yoktur)."},
        {.typed = std::string(97, '2'), .message = "Kâğıt kodu çok uzun: kod 24 karakterdir."},
        {.typed = "2222-2222-2222-2222-2223",
         .message = "Kâğıt kodu yanlış yazılmış: denetim karakteri tutmuyor."},
    };
    for (const BadText& bad : cases) {
        EXPECT_EQ(refusal(bad.typed), bad.message) << bad.typed;
    }
}

TEST(SheetCodeText, RandomBytesNeverPassUnchecked) {
    std::mt19937_64 engine(19);
    for (int i = 0; i < 20000; ++i) {
        std::string typed(std::uniform_int_distribution<std::size_t>(0, 80)(engine), ' ');
        for (char& c : typed) {
            // Drawn as int because the standard doesn't allow char as the distribution's type. The
            // range includes NUL, line breaks and broken UTF-8, so a raw newline in a message
            // would show up below.
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(engine));
        }
        const std::string message = refusal(typed);
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

} // namespace
