#include "common/Text.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(dateText({987, 1, 10}), "10/01/987");
}

TEST(Windows1254, EncodesTurkishLettersAndTheDivisionSign) {
    EXPECT_EQ(toWindows1254("12÷3="), "12\xF7"
                                      "3=");
    EXPECT_EQ(toWindows1254("ğĞıİşŞçÇöÖüÜ"), "\xF0\xD0\xFD\xDD\xFE\xDE\xE7\xC7\xF6\xD6\xFC\xDC");
    EXPECT_THROW(toWindows1254("€→"), KalemtasError);
}
