// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingsText.h"

#include <gtest/gtest.h>

#include <string>

// Each line must be blank, a comment, a section with a name or a key with an equals sign; one line
// that is none of these fails the whole text. The byte order mark is accepted only at the very
// start. Of the two long cases, the first is two bytes over the limit and the second exactly at
// it.
TEST(SettingsText, SettingsAreToldFromEverythingElse) {
    const struct {
        const char* what;
        std::string bytes;
        bool settings;
    } cases[] = {
        {"empty", "", true},
        {"as the program writes it",
         "[General]\nteacher=\"Ayşe, "
         "Öğretmen\"\n\n[windows]\nTFormKalemtasAltAlta\\ComboBox1=Çarpma\n",
         true},
        {"comments, blanks and Windows line ends",
         "; note\r\n# note\r\n  \r\n[General]\r\na = b\r\n", true},
        {"an empty value", "[General]\nteacher=\n", true},
        {"a byte order mark", "\xEF\xBB\xBF[General]\nteacher=Ali\n", true},
        {"a byte order mark inside", "[General]\n\xEF\xBB\xBFteacher\n", false},
        {"no line end at the end", "[General]\nteacher=Ali", true},
        {"a line without a key", "[General]\n=Ali\n", false},
        {"a line that is neither", "[General]\nteacher Ali\n", false},
        {"an unclosed section", "[General\nteacher=Ali\n", false},
        {"an empty section", "[]\nteacher=Ali\n", false},
        {"a NUL byte", std::string("teacher=A\0li\n", 13), false},
        {"a control character", "teacher=A\x01li\n", false},
        {"malformed UTF-8", "teacher=\xff\xfe\n", false},
        {"Windows-1254 text",
         "teacher=Ay\xfe"
         "e\n",
         false},
        {"too long", "a=" + std::string(settingsTextLimit, 'x'), false},
        {"just short enough", "a=" + std::string(settingsTextLimit - 2, 'x'), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSettingsText(c.bytes), c.settings) << c.what;
    }
}

// A damaged file keeps what can be read of it: its lines that are settings, whole.
TEST(SettingsText, ADamagedFileKeepsItsReadableLines) {
    // Lines that are settings are copied with their own line ends, CR LF included, and a last line
    // without one gets a line feed. The NUL byte spoils only its own line, so "key=v" after it is
    // kept. Text past the limit is dropped, and so is the line that the limit cuts through.
    const struct {
        const char* what;
        std::string bytes;
        std::string readable;
    } cases[] = {
        {"one line that is no setting",
         "[General]\nteacher=Ali\n[windows]\nTFormKalemtasAltAlta\\ComboBox1\nx\\Edit1=5\n",
         "[General]\nteacher=Ali\n[windows]\nx\\Edit1=5\n"},
        {"a line in another encoding",
         "[General]\nteacher=Ay\xfe"
         "e\ndate=1\n",
         "[General]\ndate=1\n"},
        {"garbage around a setting", std::string("\x01\xff[[[\nteacher=Ay\0se\nkey=v\n\x7f", 27),
         "key=v\n"},
        {"Windows line ends and a last line without one", "a=1\r\n=2\r\nb=3", "a=1\r\nb=3\n"},
        {"far too long: the lines up to the limit",
         "[General]\nteacher=Ali\n;" + std::string(100 * 1024, 'x') + "\nafter=1\n",
         "[General]\nteacher=Ali\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readableSettings(c.bytes), c.readable) << c.what;
        // What is kept must itself pass as settings, so that it can be read again in place of the
        // damaged text.
        EXPECT_TRUE(isSettingsText(readableSettings(c.bytes))) << c.what;
    }
}
