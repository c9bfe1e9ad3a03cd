// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer: what it replaces, what it writes straight through, what it keeps, and
// the reason each failure names.
#include "common/WholeFile.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The message of the failure that writing the bytes to the path gives, or "" when it works.
std::string failureOf(const std::string& path, const std::string& bytes = "x") {
    try {
        writeWholeFile(path, bytes);
        return "";
    } catch (const KalemtasError& error) {
        return error.what();
    }
}

class WholeFileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kalemtas-whole-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Nothing beside the named entries: no temporary file is left behind.
    std::size_t entries() const {
        return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

} // namespace

TEST_F(WholeFileFolder, ReplacesARegularFileAndKeepsItsPermissionBits) {
    const fs::path file = folder / "sheet.txt";
    put(file, "old");
    ::chmod(file.c_str(), 0600);
    writeWholeFile(file.string(), "new");
    EXPECT_EQ(contents(file), "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(WholeFileFolder, WritesTheFileALinkNamesAndKeepsTheLink) {
    const fs::path real = folder / "real.txt";
    const fs::path link = folder / "link.txt";
    const fs::path chain = folder / "chain.txt";
    put(real, "old");
    fs::create_symlink("real.txt", link);
    fs::create_symlink(link, chain);
    writeWholeFile(chain.string(), "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_EQ(contents(real), "new");
    // A link to a file that does not exist yet creates that file, not a file in its place.
    const fs::path dangling = folder / "dangling.txt";
    fs::create_symlink("later.txt", dangling);
    writeWholeFile(dangling.string(), "made");
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(contents(folder / "later.txt"), "made");
    EXPECT_EQ(entries(), 5u);
}

TEST_F(WholeFileFolder, WritesPipesAndDevicesStraightThroughWithoutReplacingThem) {
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = contents(fifo); });
    WholeFile file(fifo.string());
    EXPECT_TRUE(file.writesThrough());
    file.write("through the pipe");
    file.commit();
    reader.join();
    EXPECT_EQ(read, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entries(), 1u);

    writeWholeFile("/dev/null", "nothing");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(WholeFileFolder, NamesThePathAsGivenAndTheTrueReason) {
    const fs::path sub = folder / "sub";
    fs::create_directories(sub);
    put(folder / "plain", "plain");
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {sub.string(), "bu adda bir klasör var."},
        {sub.string() + "/", "bu adda bir klasör var."},
        {(folder / "none").string() + "/", "sonu / ile biten ad bir klasör adıdır"},
        {(folder / "plain").string() + "/x", "yoldaki bir ad klasör değil."},
        {(folder / "no-folder" / "x").string(), "klasör bulunamadı."},
        {"", "dosya adı boş."},
        {"/proc/version", "bu dosya yazılmaya kapalı."},
        {"/dev/full", "diskte yeterli boş yer yok."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string message = failureOf(c.path, std::string(70000, 'x'));
        EXPECT_EQ(message.rfind("\"" + c.path + "\" dosyası yazılamadı: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    EXPECT_EQ(contents(folder / "plain"), "plain");
    EXPECT_EQ(entries(), 2u);
}

// A pipe whose reader goes away after some bytes: what went out cannot be taken back.
TEST_F(WholeFileFolder, SaysWhenPartOfAStreamWentOutBeforeTheFailure) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string path = "/proc/self/fd/" + std::to_string(ends[1]);
    std::string message;
    {
        WholeFile file(path);
        ::signal(SIGPIPE, SIG_IGN);
        std::thread reader([&] {
            char chunk[4096];
            EXPECT_GT(::read(ends[0], chunk, sizeof chunk), 0);
            ::close(ends[0]);
        });
        try {
            file.write(std::string(300000, 'x'));
            file.commit();
        } catch (const KalemtasError& error) {
            message = error.what();
        }
        reader.join();
    }
    ::close(ends[1]);
    EXPECT_NE(message.find("çıktıyı okuyan program kapandı. Yazılmış olan kısım geri alınamaz."),
              std::string::npos)
        << message;
}

TEST(WholeFileNames, DashAndDevStdoutMeanStandardOutput) {
    EXPECT_TRUE(namesStandardOutput("-"));
    EXPECT_TRUE(namesStandardOutput("/dev/stdout"));
    EXPECT_FALSE(namesStandardOutput("./-"));
    EXPECT_FALSE(namesStandardOutput("/dev/stderr"));
}
