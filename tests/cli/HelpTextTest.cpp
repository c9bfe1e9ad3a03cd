// kalemtas-sheet --help as a user reads it in a terminal of 80 columns.
#include "sidebyside/SideBySideKinds.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Counts the bytes that do not continue a UTF-8 character, those whose top two bits are not 10.
// "Ö" is 0xC3 0x96: the first byte counts and the second does not, giving one column for two
// bytes.
std::size_t displayColumns(const std::string& line) {
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// EXPECT is used because googletest's ASSERT macros cannot return from a function that has a
// result.
std::string helpText() {
    const SheetRun run = runKalemtasSheet({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    return run.out;
}

TEST(HelpText, FitsEightyColumns) {
    std::istringstream lines(helpText());
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_LE(displayColumns(line), 80u) << line;
        // A tab would count as one column above but take up more in a terminal.
        EXPECT_EQ(line.find('\t'), std::string::npos) << line;
    }
}

TEST(HelpText, NamesEverySideBySideKindByItsMenuPlace) {
    const std::string text = helpText();
    for (const SideBySideKind& kind : sideBySideKinds()) {
        // The blank in front keeps a code from matching the tail of a longer number, and the line
        // end keeps an item from matching the start of a longer one.
        std::string entry = " ";
        entry += std::to_string(kind.code) + "  " + std::string(kind.group) + " › " +
                 std::string(kind.item) + "\n";
        EXPECT_NE(text.find(entry), std::string::npos) << entry;
    }
}

// The examples of the command's documentation, each one command, in their order, last.
TEST(HelpText, EndsWithTheExamples) {
    const char* const examples[] = {
        "kalemtas-sheet tam-sayfa --islem Toplama --ozellik \"Eldesiz Toplama\" --cevap 3 "
        "--seed 7 --format json",
        "kalemtas-sheet yarim-sayfa --islem Bölme --ozellik \"Temel bölme (2-3. sınıf)\" "
        "--cevap 5 --cevap 6 --cevap evet --format pdf --output bolme.pdf",
        "kalemtas-sheet yan-yana --tur 402 --sayi 20 --liste1 4 --liste2 2 --kutu --format "
        "text --output Kalemtas.txt",
        "kalemtas-sheet sayi-alistirmalari --islem \"Sayı Yazma\" --basamak 7 --sheets 30 "
        "--format pdf --output sinif.pdf",
    };
    std::string text = helpText();
    const std::size_t start = text.rfind("\nÖrnekler:\n");
    ASSERT_NE(start, std::string::npos);
    std::string joined;
    // 12 is the heading's length in bytes, with "Ö" taking two and the line ends one each.
    std::istringstream lines(text.substr(start + 12));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        const bool continued = !line.empty() && line.back() == '\\';
        // A continued line loses its indentation and its last two characters, the blank and the
        // backslash, and one blank joins it to the next line. So "  ab \" followed by "  cd"
        // becomes "ab cd".
        joined += line.substr(first, line.size() - first - (continued ? 2 : 0));
        joined += continued ? " " : "\n";
    }
    std::string expected;
    for (const char* example : examples) {
        expected += std::string(example) + "\n";
    }
    // Everything from the heading to the end of the text is compared, so a further line after the
    // last example fails too.
    EXPECT_EQ(joined, expected);
}

} // namespace
