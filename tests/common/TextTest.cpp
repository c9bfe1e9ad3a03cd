// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Text.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

// Checks the text helpers: decimal texts to int, dates to text, UTF-8 to Windows-1254, and foreign
// text made fit for a one-line message. The last of these meets the first in ConversionError,
// whose message quotes the refused text in the form shownText gives it.
TEST(StrToInt, ConvertsDecimalTexts) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},
        {"7", 7},
        {"42", 42},
        {"-5", -5},
        {"+3", 3},
        {" 12", 12},
        {"2147483647", 2147483647},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StrToInt(text), value) << text;
    }
}

TEST(StrToInt, RejectsOtherTextsWithThePlatformMessage) {
    // A leading blank is accepted above, but a trailing one is refused. 2147483648 is one past the
    // largest 32-bit int, and "3.5" or "1e3" must not be read as far as their first digits.
    for (const char* text : {"", "abc", "3.5", "3,5", "12 ", "2147483648", "-", "1e3"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(DateText, PadsDayAndMonthOnly) {
    EXPECT_EQ(dateText({2008, 3, 5}), "05/03/2008");
    EXPECT_EQ(dateText({2008, 12, 25}), "25/12/2008");
    // The year is written without padding, so 987 keeps three digits.
    EXPECT_EQ(dateText({987, 1, 10}), "10/01/987");
}

TEST(Windows1254, EncodesTurkishLettersAndTheDivisionSign) {
    // The literal is split because a hex escape takes every hex digit that follows, and the '3'
    // would be read as part of it.
    EXPECT_EQ(toWindows1254("12÷3="), "12\xF7"
                                      "3=");
    EXPECT_EQ(toWindows1254("ğĞıİşŞçÇöÖüÜ"), "\xF0\xD0\xFD\xDD\xFE\xDE\xE7\xC7\xF6\xD6\xFC\xDC");
    // The arrow has no code in Windows-1254, so the whole text is refused, not written with a
    // replacement.
    EXPECT_THROW(toWindows1254("€→"), KalemtasError);
}

TEST(Text, TheEncoderRefusesMalformedUtf8) {
    // Stray continuation bytes, cut-off sequences, overlong forms such as C0 80, the surrogate
    // U+D800 (ED A0 80), U+110000 just past the last code point, and FE, which UTF-8 does not use.
    for (const char* malformed : {"\x80",
                                  "a\x80"
                                  "b",
                                  "\xC0\x80", "\xC3", "\xE2\x82", "\xED\xA0\x80",
                                  "\xF4\x90\x80\x80", "\xF0\x82\x82\xAC", "\xE0\x80\xAF", "\xFE"}) {
        SCOPED_TRACE(shownText(malformed));
        EXPECT_FALSE(isValidUtf8(malformed));
        EXPECT_THROW(toWindows1254(malformed), KalemtasError);
    }
    EXPECT_TRUE(isValidUtf8("ğĞıİşŞçÇöÖüÜ €→"));
    // The explicit length keeps the NUL and the 'b' after it, which a plain literal would lose.
    EXPECT_EQ(toWindows1254(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Text, ShownTextIsOneLineWithControlsEscapedAndLongTextsCut) {
    // The cut counts characters before escaping: 20 x's and 20 of the 30 newlines make 40, though
    // each newline is shown as two characters.
    const std::pair<std::string, std::string> cases[] = {
        {"3\n", "3\\n"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"bir\x80iki", "bir\\x80iki"},
        {"\x01", "\\x01"},
        {"Öğretmen", "Öğretmen"},
        {std::string(45, 'x'), std::string(40, 'x') + "…"},
        {std::string(20, 'x') + std::string(30, '\n'), std::string(20, 'x') +
                                                           [] {
                                                               std::string s;
                                                               for (int i = 0; i < 20; ++i) {
                                                                   s += "\\n";
                                                               }
                                                               return s;
                                                           }() +
                                                           "…"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(shownText(text), shown);
    }
    EXPECT_EQ(ConversionError("3\n").what(), std::string("'3\\n' is not a valid integer value"));
    const std::string longAnswer(100000, '7');
    const std::string message = ConversionError(longAnswer + "x").what();
    // 40 digits, two quotes, three bytes of ellipsis and 29 of fixed text make 74 bytes, however
    // long the answer was.
    EXPECT_LT(message.size(), 100u);
    EXPECT_EQ(message, "'" + std::string(40, '7') + "…' is not a valid integer value");
}
