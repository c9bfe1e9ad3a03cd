// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingsText.h"

#include <gtest/gtest.h>

#include <string>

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
