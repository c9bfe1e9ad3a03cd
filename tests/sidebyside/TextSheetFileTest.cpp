// The text file: its bytes, and that it is replaced whole or not at all.
#include "sidebyside/TextSheetFile.h"
#include "common/Errors.h"
#include "sidebyside/SideBySideSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Writes sheets into a real folder and compares the bytes on disk with those textSheetBytes gives
// for the same lines. The TextSheetBytes tests need no file and pin the encodings; the fixture
// tests share one path, store to it through writeSideBySideSheet and read it back raw with
// contents(). Three of the failure tests keep one order: write a good sheet, remember its bytes,
// make a second write fail, then require the old bytes again.
std::string contents(const fs::path& path) {
    // Binary mode hands over CR LF untranslated. A file that can't be opened gives an empty
    // string, just as an empty file does, so a test that expects "" must check existence
    // separately.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A fresh folder for one test, removed afterwards.
class TextSheetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in different
        // processes out of each other's folder.
        folder = fs::temp_directory_path() /
                 ("kalemtas-sheet-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that was cut short may have left under the same name.
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = folder / textSheetFileName;
    }
    void TearDown() override {
        // One test takes the write permission off the folder, and entries can't be deleted from
        // such a folder; the permission has to come back before remove_all.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    // The fixed seed makes the same code and inputs draw the same problems, which
    // WritesOneLinePerProblem relies on when it seeds its own generator with 11. The code must
    // belong to a known kind, because the lookup's result is dereferenced at once.
    void write(int code, const SideBySideInputs& inputs) {
        Random random;
        random.seed(11);
        writeSideBySideSheet(*findSideBySideKind(code), inputs, random, path.string());
    }

    // Only the file itself: no temporary file is left beside it.
    bool onlyTheSheetInFolder() const {
        // An empty folder also passes, so this says nothing about whether the sheet itself exists.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path() != path) {
                return false;
            }
        }
        return true;
    }

    fs::path folder;
    // SetUp points this at the sheet in the folder; a test may point it elsewhere before calling
    // write().
    fs::path path;
};

} // namespace

TEST(TextSheetBytes, Windows1254WithCrLf) {
    // The literal is split after \xF7 because a hex escape swallows the hex digits that follow,
    // here the 3. After \xFC and \xFD comes a letter that is no hex digit, so those need no split.
    EXPECT_EQ(textSheetBytes({"12÷3=", "7 gün=.....sa", "2 yıl=.....ay", "4X5="}),
              "12\xF7"
              "3=\r\n7 g\xFCn=.....sa\r\n2 y\xFDl=.....ay\r\n4X5=\r\n");
    // No lines give no bytes at all, not a lone line end.
    EXPECT_EQ(textSheetBytes({}), "");
}

TEST(TextSheetBytes, EachEncodingWithItsLineEnds) {
    struct Case {
        TextEncoding encoding;
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {.encoding = TextEncoding::Windows1254,
         .name = "windows-1254",
         .bytes = "2609\xF7"
                  "20=\r\n7 g\xFCn=.....sa\r\n"},
        {.encoding = TextEncoding::Utf8, .name = "utf-8", .bytes = "2609÷20=\n7 gün=.....sa\n"},
        {.encoding = TextEncoding::Utf8Crlf,
         .name = "utf-8-crlf",
         .bytes = "2609÷20=\r\n7 gün=.....sa\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textSheetBytes({"2609÷20=", "7 gün=.....sa"}, c.encoding), c.bytes) << c.name;
        EXPECT_EQ(encodingName(c.encoding), c.name);
        EXPECT_EQ(encodingNamed(c.name), c.encoding);
    }
    // Names are matched exactly: another case, a dropped hyphen or an empty name finds no encoding
    // instead of falling back to a default.
    for (const char* unknown : {"", "UTF-8", "utf8", "windows-1252", "latin-5"}) {
        EXPECT_FALSE(encodingNamed(unknown).has_value()) << unknown;
    }
}

TEST_F(TextSheetFolder, TheChosenEncodingReachesTheFile) {
    for (TextEncoding encoding : textEncodings()) {
        Random random;
        random.seed(11);
        std::vector<std::string> kept;
        // The callback collects the lines during the same run that writes them, so the file is
        // compared with its own lines and not with a second draw.
        const int count = writeSideBySideSheet(
            *findSideBySideKind(603), {"40", "", "", false}, random, path.string(),
            TextFileWriting{.encoding = encoding,
                            .progress = {},
                            .alsoTo = [&kept](const std::string& line) { kept.push_back(line); }});
        EXPECT_EQ(count, 40);
        ASSERT_EQ(kept.size(), 40u);
        EXPECT_EQ(contents(path), textSheetBytes(kept, encoding)) << encodingName(encoding);
        EXPECT_TRUE(onlyTheSheetInFolder());
    }
}

TEST_F(TextSheetFolder, WritesOneLinePerProblem) {
    write(401, {"3", "5", "4", true});
    const std::string bytes = contents(path);
    Random random;
    random.seed(11);
    // Same seed, kind and inputs as in write(), so preparing in memory must draw the very lines
    // that went to the file.
    EXPECT_EQ(bytes, textSheetBytes(prepareSideBySideLines(*findSideBySideKind(401),
                                                           {"3", "5", "4", true}, random)));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
    // One division sign per problem, as the single byte F7. In UTF-8 the sign is C3 B7 and this
    // count would be 0, so the check also pins the default encoding.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\xF7'), 3);
    EXPECT_TRUE(onlyTheSheetInFolder());
}

TEST_F(TextSheetFolder, SecondPreparationReplacesTheFirst) {
    write(202, {"30", "", "", false});
    write(202, {"2", "", "", false});
    const std::string second = contents(path);
    // Two line ends rule out both appending to the 30 earlier lines and leaving a tail of them
    // behind.
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 2);
    // A count of zero is a valid request that empties the sheet; the file stays in place.
    write(202, {"0", "", "", false});
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(contents(path), "");
}

TEST_F(TextSheetFolder, FailedPreparationKeepsThePreviousFile) {
    write(302, {"8", "5", "", false});
    const std::string previous = contents(path);
    const std::pair<int, SideBySideInputs> failures[] = {
        {302, {"", "5", "", false}},   // empty count
        {302, {"8", "", "", false}},   // no item selected
        {302, {"ab", "5", "", false}}, // junk
        {305, {"8", "1", "3", false}}, // empty draw range
    };
    for (const auto& [code, inputs] : failures) {
        EXPECT_THROW(write(code, inputs), KalemtasError);
        EXPECT_EQ(contents(path), previous);
        EXPECT_TRUE(onlyTheSheetInFolder());
    }
}

TEST_F(TextSheetFolder, UnwritableFolderNamesTheFileAndTheReason) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write into a read-only folder";
    }
    write(202, {"2", "", "", false});
    const std::string previous = contents(path);
    // Without the write bit no entry can be created or replaced in the folder, yet the old file
    // can still be read for the last check. Its own permissions are untouched, so overwriting it
    // in place would succeed and reach ADD_FAILURE.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    try {
        write(202, {"5", "", "", false});
        ADD_FAILURE() << "writing into a read-only folder succeeded";
    } catch (const KalemtasError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("yazma izniniz yok"), std::string::npos);
    }
    EXPECT_EQ(contents(path), previous);
}

TEST_F(TextSheetFolder, MissingFolderNamesTheFileAndTheReason) {
    // A plain file where the folder should be: no user, not even the superuser, can write.
    std::ofstream(folder / "plain") << "x";
    path = folder / "plain" / textSheetFileName;
    try {
        write(202, {"5", "", "", false});
        ADD_FAILURE() << "writing below a plain file succeeded";
    } catch (const KalemtasError& error) {
        // The whole message is compared here, not just fragments of it, so a change of wording has
        // to be made in this test too.
        EXPECT_EQ(std::string(error.what()),
                  "\"" + path.string() +
                      "\" dosyası yazılamadı: yoldaki bir ad klasör değil. "
                      "Ödev "
                      "hazırlanmadı.");
    }
}

TEST_F(TextSheetFolder, CancelledPreparationKeepsThePreviousFileAndLeavesNothingBehind) {
    write(202, {"5", "", "", false});
    const std::string previous = contents(path);
    Random random;
    random.seed(3);
    int reports = 0;
    EXPECT_THROW(writeSideBySideSheet(*findSideBySideKind(603), {"100000", "", "", false}, random,
                                      path.string(),
                                      [&](int written, int count) {
                                          // Counted before the throw, so the cancelling report is
                                          // included. A total of 2 means one report came below
                                          // 8192 lines, the next at or above it, and none after
                                          // the exception.
                                          ++reports;
                                          EXPECT_EQ(count, 100000);
                                          if (written >= 8192) {
                                              throw PreparationCancelled();
                                          }
                                      }),
                 PreparationCancelled);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(contents(path), previous);
    EXPECT_TRUE(onlyTheSheetInFolder());
}
