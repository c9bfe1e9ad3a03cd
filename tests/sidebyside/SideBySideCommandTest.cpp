// kalemtas-sheet yan-yana: options, formats, and the exit status of each kind of failure.
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/TextSheetFile.h"
#include "support/SheetRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

SheetRun run(std::vector<std::string> options) {
    options.insert(options.begin(), "yan-yana");
    return runKalemtasSheet(std::move(options));
}

std::vector<std::string> expectedLines(int code, const SideBySideInputs& inputs,
                                       std::uint32_t seed) {
    Random random;
    random.seed(seed);
    return prepareSideBySideLines(*findSideBySideKind(code), inputs, random);
}

} // namespace

TEST(SideBySideCommand, FormatsGiveTheLinesAndTheFileBytes) {
    const auto lines = expectedLines(401, {"4", "6", "3", true}, 21);
    const SheetRun json = run({"--tur", "401", "--sayi", "4", "--liste1", "6", "--liste2", "3",
                               "--kutu", "--seed", "21"});
    ASSERT_EQ(json.status, 0) << json.err;
    std::string expected = "{\"window\":\"yan-yana\",\"lines\":[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expected += (i ? ",\"" : "\"") + lines[i] + "\"";
    }
    EXPECT_EQ(json.out, expected + "]}\n");

    const SheetRun text = run({"--tur", "401", "--sayi", "4", "--liste1", "6", "--liste2", "3",
                               "--kutu", "--seed", "21", "--format", "text"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, textSheetBytes(lines));
}

TEST(SideBySideCommand, OfferedSelectionsOnly) {
    struct Case {
        std::vector<std::string> options;
        const char* names; // part of the message
    };
    const Case cases[] = {
        {{"--sayi", "3"}, "\"101\""},
        {{"--tur", "309", "--sayi", "3"}, "\"603\""},
        {{"--tur", "303", "--sayi", "3", "--liste1", "6"}, "\"5\""},
        {{"--tur", "601", "--sayi", "3", "--liste1", "metre"}, "\"Litre\""},
        {{"--tur", "101", "--sayi", "3", "--liste1", "3", "--liste2", "3"}, "--liste2"},
        {{"--tur", "102", "--sayi", "3", "--kutu"}, "--kutu"},
        {{"--tur", "103", "--sayi", "1234567890"}, "9 karakter"},
        {{"--tur", "103", "--format", "csv"}, "\"pdf\""},
    };
    for (const auto& c : cases) {
        const SheetRun outcome = run(c.options);
        EXPECT_EQ(outcome.status, 2) << outcome.err;
        EXPECT_NE(outcome.err.find(c.names), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(SideBySideCommand, FailedPreparationsExitWithTheWindowsMessage) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    const Case cases[] = {
        {{"--tur", "103"}, "'' is not a valid integer value\n"},
        {{"--tur", "102", "--sayi", "x", "--liste2", "3"}, "'' is not a valid integer value\n"},
        {{"--tur", "102", "--sayi", "x", "--liste1", "3", "--liste2", "3"},
         "'x' is not a valid integer value\n"},
        {{"--tur", "304", "--sayi", "4", "--liste1", "3", "--liste2", "1"},
         "\"2. sayının değeri en fazla kaç olsun?\""},
    };
    for (const auto& c : cases) {
        const SheetRun outcome = run(c.options);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(SideBySideCommand, WritesOnlyTheOutputFile) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "kalemtas-command-output";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const SheetRun outcome = run({"--tur", "603", "--sayi", "3", "--seed", "4", "--format", "text",
                                  "--output", "sheet.txt"});
    const bool sheetWritten = fs::exists("sheet.txt");
    const bool textFileWritten = fs::exists(textSheetFileName);
    fs::current_path(previous);
    fs::remove_all(folder);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(sheetWritten);
    EXPECT_FALSE(textFileWritten);
}

TEST(SideBySideCommand, AnOutputThatCannotBeWrittenSaysWhy) {
    const SheetRun outcome = run({"--tur", "603", "--sayi", "3", "--seed", "4", "--format", "text",
                                  "--output", "/nonexistent-kalemtas-folder/sheet.txt"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("\"/nonexistent-kalemtas-folder/sheet.txt\" dosyası yazılamadı: "
                               "klasör bulunamadı."),
              std::string::npos)
        << outcome.err;
}
