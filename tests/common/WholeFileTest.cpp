// The file writer: what it replaces, what it keeps, and what it writes straight through.
#include "common/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A fresh folder for one test, removed afterwards.
class WholeFileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kalemtas-wholefile-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<fs::path> entries() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(WholeFileFolder, ReplacesTheTargetOfALinkAndKeepsTheLink) {
    std::ofstream(folder / "sheet.txt") << "earlier";
    fs::create_symlink("sheet.txt", folder / "link.txt");

    writeWholeFile((folder / "link.txt").string(), "new");

    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(contents(folder / "sheet.txt"), "new");
    EXPECT_EQ(entries(), (std::vector<fs::path>{"link.txt", "sheet.txt"}));
}

TEST_F(WholeFileFolder, KeepsThePermissionsOfTheEarlierFile) {
    for (const fs::perms perms : {fs::perms::owner_read | fs::perms::owner_write,
                                  fs::perms::owner_all | fs::perms::group_read}) {
        const fs::path path = folder / "sheet.txt";
        std::ofstream(path) << "earlier";
        fs::permissions(path, perms);

        writeWholeFile(path.string(), "new");

        EXPECT_EQ(contents(path), "new");
        EXPECT_EQ(fs::status(path).permissions(), perms);
    }
}

TEST_F(WholeFileFolder, WritesAPipeStraightThroughAndLeavesItAPipe) {
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    writeWholeFile(pipe.string(), "through");

    char bytes[16] = {};
    EXPECT_EQ(::read(reader, bytes, sizeof bytes), 7);
    EXPECT_EQ(std::string(bytes), "through");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(entries(), (std::vector<fs::path>{"pipe"}));
}

} // namespace
