// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer: what it replaces, what it writes straight through, what it keeps, and
// the reason each failure names.
#include "common/WholeFile.h"
#include "common/Errors.h"
#include "common/TemporaryFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

namespace {

struct stat statOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

// An access ACL that gives one more user read and write: version 2, then its entries.
std::string aclGivingUser(std::uint32_t user) {
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    const std::uint32_t version = 2;
    const Entry entries[] = {{0x01, 6, 0xFFFFFFFF},
                             {0x02, 6, user},
                             {0x04, 4, 0xFFFFFFFF},
                             {0x10, 6, 0xFFFFFFFF},
                             {0x20, 0, 0xFFFFFFFF}};
    std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return bytes;
}

std::string attribute(const fs::path& path, const char* name) {
    char value[256];
    const ssize_t length = ::getxattr(path.c_str(), name, value, sizeof value);
    return length < 0 ? std::string() : std::string(value, static_cast<std::size_t>(length));
}

} // namespace

// While the bytes are being written nothing new is seen beside the file, and nothing is left
// by a writer that is given up; what a killed run left is removed by the next one.
TEST_F(WholeFileFolder, TheTemporaryFileIsUnseenAndAnEarlierRunsIsRemoved) {
    const fs::path file = folder / "sheet.txt";
    put(file, "old");
    ::chmod(file.c_str(), 0600);
    {
        WholeFile writing(file.string());
        writing.write(std::string(200000, 'x'));
        EXPECT_EQ(entries(), 1u);
    }
    EXPECT_EQ(contents(file), "old");

    // A run killed between naming its file and renaming it leaves this; one that still runs
    // holds a lock on its own.
    const fs::path stale = folder / ".kalemtas-ab12cd.tmp";
    const fs::path held = folder / ".kalemtas-zz99yy.tmp";
    put(stale, "stale");
    put(held, "held");
    const int holder = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const struct timespec longAgo[2] = {{.tv_sec = 1000, .tv_nsec = 0},
                                        {.tv_sec = 1000, .tv_nsec = 0}};
    ::utimensat(AT_FDCWD, stale.c_str(), longAgo, 0);
    ::utimensat(AT_FDCWD, held.c_str(), longAgo, 0);
    writeWholeFile(file.string(), "new");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(held));
    ::close(holder);
    EXPECT_EQ(contents(file), "new");
    EXPECT_EQ(statOf(file).st_mode & 07777, 0600u);
}

TEST_F(WholeFileFolder, NamesAsLongAsTheFileSystemTakesAreWritten) {
    for (const std::size_t length : {245u, 250u, 255u}) {
        const fs::path file = folder / std::string(length, 'a');
        const std::string message = failureOf(file.string(), "long");
        EXPECT_EQ(message, "") << length;
        EXPECT_EQ(contents(file), "long") << length;
        EXPECT_EQ(failureOf(file.string(), "again"), "") << length;
        EXPECT_EQ(contents(file), "again") << length;
    }
    EXPECT_NE(failureOf((folder / std::string(256, 'a')).string()).find("dosya adı çok uzun"),
              std::string::npos);
    EXPECT_EQ(entries(), 3u);
}

// A new file gets the mode the umask leaves, as a plain create would.
TEST_F(WholeFileFolder, ANewFileGetsTheModeOfTheUmask) {
    const mode_t mask = ::umask(027);
    writeWholeFile((folder / "new.txt").string(), "new");
    ::umask(mask);
    EXPECT_EQ(statOf(folder / "new.txt").st_mode & 07777, 0640u);
}

// What made the file the teacher's stays: its ACL and other extended attributes, its owner and
// group, and every hard link to it.
TEST_F(WholeFileFolder, AReplacedFileKeepsItsAclAttributesOwnerAndLinks) {
    const fs::path file = folder / "shared.txt";
    put(file, "old");
    ::chmod(file.c_str(), 0660);
    const std::string acl = aclGivingUser(4321);
    if (::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
        ::setxattr(file.c_str(), "user.kalemtas", "kept", 4, 0) != 0) {
        GTEST_SKIP() << "this file system holds no ACL or user attribute";
    }
    writeWholeFile(file.string(), "new");
    EXPECT_EQ(contents(file), "new");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), acl);
    EXPECT_EQ(attribute(file, "user.kalemtas"), "kept");
    EXPECT_EQ(statOf(file).st_mode & 07777, 0660u);

    const fs::path link = folder / "link.txt";
    fs::create_hard_link(file, link);
    const ino_t inode = statOf(file).st_ino;
    WholeFile linked(file.string());
    EXPECT_TRUE(linked.rewritesInPlace());
    linked.write("through both names");
    linked.commit();
    EXPECT_EQ(contents(link), "through both names");
    EXPECT_EQ(statOf(file).st_ino, inode);
    EXPECT_EQ(statOf(file).st_nlink, 2u);
    EXPECT_EQ(attribute(file, "user.kalemtas"), "kept");

    // Someone else's file (root may give the new one away; anyone else rewrites in place).
    const fs::path theirs = folder / "theirs.txt";
    put(theirs, "old");
    if (::chown(theirs.c_str(), 4321, 4321) == 0) {
        writeWholeFile(theirs.string(), "new");
        EXPECT_EQ(statOf(theirs).st_uid, 4321u);
        EXPECT_EQ(statOf(theirs).st_gid, 4321u);
        EXPECT_EQ(contents(theirs), "new");
    }
    EXPECT_EQ(entries(), 3u);
}

// In place, a failure part-way leaves the earlier bytes: here the file size limit refuses the
// room for the new ones.
TEST_F(WholeFileFolder, InPlaceAFailedWriteLeavesTheEarlierContent) {
    const fs::path file = folder / "linked.txt";
    put(file, "earlier");
    fs::create_hard_link(file, folder / "other.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {.rlim_cur = 4096, .rlim_max = 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string message = failureOf(file.string(), std::string(100000, 'x'));
        ::_exit(message.find("dosya izin verilen en büyük boyu aşıyor") != std::string::npos ? 0
                                                                                             : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(file), "earlier");
    EXPECT_EQ(contents(folder / "other.txt"), "earlier");
    EXPECT_EQ(entries(), 2u);
}

// Only a regular file where a window writes its sheet: a pipe would keep it waiting.
TEST_F(WholeFileFolder, ASheetFileIsNeverAPipe) {
    const fs::path fifo = folder / "Kalemtas.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        WholeFile file(fifo.string(), "Ödev hazırlanmadı.", WholeFileTargets::RegularOnly);
        FAIL() << "a pipe was opened";
    } catch (const KalemtasError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "\"" + fifo.string() +
                      "\" dosyası yazılamadı: bu ad bir dosyanın değil, bir borunun ya da "
                      "aygıtın. Ödev hazırlanmadı.");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// Where the file system has no unnamed files: a hidden name that only the user may read, put in
// place by a rename, and removed when the run is stopped by a signal.
TEST_F(WholeFileFolder, ANamedTemporaryFileIsHiddenPrivateAndRemovedOnSignals) {
    const std::string prefix = folder.string() + "/";
    temporary_file::Created file = temporary_file::create(prefix, temporary_file::Naming::Named);
    ASSERT_GE(file.descriptor, 0) << file.error;
    const fs::path name = file.name;
    EXPECT_EQ(name.filename().string().rfind(".kalemtas-", 0), 0u) << name;
    EXPECT_EQ(statOf(name).st_mode & 0077, 0u);
    ASSERT_EQ(::write(file.descriptor, "new", 3), 3);
    EXPECT_EQ(temporary_file::putInPlace(file, prefix, prefix + "sheet.txt"), 0);
    ::close(file.descriptor);
    EXPECT_EQ(contents(folder / "sheet.txt"), "new");
    EXPECT_EQ(entries(), 1u);

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            temporary_file::removeOnSignals();
            const temporary_file::Created held =
                temporary_file::create(prefix, temporary_file::Naming::Named);
            (void)!::write(ready[1], "x", 1);
            ::pause();
            ::_exit(held.descriptor >= 0 ? 0 : 1);
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        EXPECT_EQ(entries(), 2u);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(entries(), 1u) << signal;
        ::close(ready[0]);
        ::close(ready[1]);
    }
}

// Another user writing (root stands aside for one here): a file in a shared folder keeps its
// owner, and a writable file in a folder where no file can be made is written all the same;
// both in place.
TEST_F(WholeFileFolder, AnotherUsersFileAndAReadOnlyFolderAreWrittenInPlace) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to stand for another user";
    }
    const fs::path shared = folder / "shared.txt";
    const fs::path locked = folder / "locked";
    put(shared, "old");
    fs::create_directory(locked);
    put(locked / "sheet.txt", "old");
    ::chmod(shared.c_str(), 0666);
    ::chmod((locked / "sheet.txt").c_str(), 0666);
    ::chmod(locked.c_str(), 0555);
    ::chmod(folder.c_str(), 0777);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 &&
                             ::setresgid(65534, 65534, 65534) == 0 &&
                             ::setresuid(65534, 65534, 65534) == 0;
        const bool written = dropped && failureOf(shared.string(), "new") == "" &&
                             failureOf((locked / "sheet.txt").string(), "new") == "";
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(locked.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(shared), "new");
    EXPECT_EQ(statOf(shared).st_uid, 0u);
    EXPECT_EQ(contents(locked / "sheet.txt"), "new");
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
}
