// SPDX-License-Identifier: GPL-3.0-or-later
// PDF output: each page on its own paper, fonts embedded, the file written whole or not at all.
#include "render/PdfWriter.h"
#include "common/Errors.h"
#include "report/SheetFrame.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// Puts one known number on an otherwise empty template, so that a test can look for "4567" in the
// finished PDF.
report::Report pageWithNumbers(TemplateKind kind) {
    report::Report page = makeFrameTemplate(kind);
    report::Cell number;
    number.name = "QRRichText1";
    number.box = {7.94, 12.70, 13.23, 5.29};
    number.font = {"Arial", 21, false, false};
    number.align = report::Align::Right;
    number.setText("4567");
    page.add(number);
    return page;
}

std::string pathIn(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(name).toStdString();
}

// A file that cannot be opened reads as empty, the same as an empty file. Two failed reads would
// compare equal, so a test has to make sure that the earlier contents are not empty before relying
// on a comparison.
QByteArray contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PdfWriter, EachPageHasItsOwnExactPaperSize) {
    QTemporaryDir dir;
    const std::string path = pathIn(dir, "sheets.pdf");
    // Two paper sizes in one file, with the small page in the middle: the size has to change on
    // the way in and again on the way out.
    report::writePdf({pageWithNumbers(TemplateKind::A4Column),
                      pageWithNumbers(TemplateKind::A5Division),
                      pageWithNumbers(TemplateKind::Fraction)},
                     path);

    const auto sizes = pdf_tools::pageSizes(path);
    // Ends the test on a wrong count, because the loop uses the page's index to look up the
    // expected size.
    ASSERT_EQ(sizes.size(), 3u);
    const struct { double width, height; } expected[] = {{210, 297}, {148, 210}, {210, 297}};
    // Qt writes the page box in whole points: the paper is true to half a point (0.18 mm).
    const double halfPoint = 25.4 / 72 / 2;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_NEAR(sizes[i].widthMm, expected[i].width, halfPoint) << "page " << i + 1;
        EXPECT_NEAR(sizes[i].heightMm, expected[i].height, halfPoint) << "page " << i + 1;
    }
}

// The title says what the sheet is, in Turkish; a page without one is named by the program,
// never by its template ("QuickRep1").
TEST(PdfWriter, TheTitleIsTheFirstPagesTitle) {
    const struct {
        const char* first;
        const char* second;
        const char* expected;
    } cases[] = {
        {"Kesir Alıştırmaları - Sadeleştirme, Basit Kesir - 05/03/2008", "Başka",
         "Kesir Alıştırmaları - Sadeleştirme, Basit Kesir - 05/03/2008"},
        {"", "Başka", "Kalemtas"},
    };
    // In the second case the first page has no title while the second page has one: the later
    // title must not be taken, the program's name stands instead.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string path = pathIn(dir, "sheet.pdf");
        report::Report first = pageWithNumbers(TemplateKind::A4Column);
        first.title = c.first;
        report::Report second = pageWithNumbers(TemplateKind::A5Column);
        second.title = c.second;
        report::writePdf({first, second}, path);
        EXPECT_EQ(pdf_tools::title(path), c.expected);
    }
}

TEST(PdfWriter, EmbedsEveryFontAndKeepsTheTurkishText) {
    QTemporaryDir dir;
    const std::string path = pathIn(dir, "sheet.pdf");
    report::writePdf({pageWithNumbers(TemplateKind::A4Column)}, path);

    const auto fonts = pdf_tools::fonts(path);
    // An empty list would let the loop below pass without looking at a single font.
    ASSERT_FALSE(fonts.empty());
    for (const auto& font : fonts) {
        EXPECT_TRUE(font.embedded) << font.name;
    }
    // Reading the text back shows that the letters can be searched and copied, not only seen: ı
    // and ş must come out as themselves.
    const std::string text = pdf_tools::text(path);
    EXPECT_THAT(text, HasSubstr("Adı Soyadı:"));
    EXPECT_THAT(text, HasSubstr("Sınıfı:"));
    EXPECT_THAT(text, HasSubstr("4567"));
}

// A folder in which no file can be made, for root as well: read-only permissions, and where
// they do not bind (root), the immutable attribute.
class LockedFolder : public ::testing::Test {
protected:
    // Permissions are tried first, and the attribute only if a file can still be made. Where the
    // attribute cannot be set either, the folder stays open, so a test has to ask canCreateFile
    // again after the call. Files the test needs in the folder must be written before it.
    void lock() {
        ::chmod(folder(), 0555);
        if (canCreateFile()) {
            setImmutable(true);
            immutable_ = true;
        }
    }
    // Runs after a failed or skipped test as well. The attribute has to go first, since an
    // immutable folder refuses a change of permissions, and both must be undone before dir_ is
    // destroyed and removes the folder.
    void TearDown() override {
        if (immutable_) {
            setImmutable(false);
        }
        ::chmod(folder(), 0755);
    }
    // Finds out by trying, because permission bits do not tell what root may do. The probe is
    // removed again so that it does not appear in a later listing of the folder.
    bool canCreateFile() const {
        QFile probe(dir_.filePath("probe"));
        const bool created = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return created;
    }
    const char* folder() const { return path_.constData(); }
    // Must stay declared before path_, which is initialised from it: members are built in the
    // order of their declaration.
    QTemporaryDir dir_;

private:
    // Changes only the one flag and keeps the folder's others, which is why they are read first.
    // Errors are not reported; the caller sees the effect by probing.
    void setImmutable(bool on) const {
        const int fd = ::open(folder(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            return;
        }
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    QByteArray path_ = QFile::encodeName(dir_.path());
    bool immutable_ = false;
};

// No new file can be made there, so a new name fails; a file that is there and writable is
// rewritten in place.
TEST_F(LockedFolder, NewFileFailsNamingItAndAWritableFileIsRewrittenInPlace) {
    // Written while the folder is still open, so that there is an existing file to rewrite once it
    // is locked.
    const std::string path = dir_.filePath("sheet.pdf").toStdString();
    report::writePdf({pageWithNumbers(TemplateKind::A4Column)}, path);
    const QByteArray earlier = contents(path);
    ASSERT_FALSE(earlier.isEmpty());

    lock();
    if (canCreateFile()) {
        GTEST_SKIP() << "this file system lets every file be made";
    }
    const std::string other = dir_.filePath("other.pdf").toStdString();
    try {
        report::writePdf({pageWithNumbers(TemplateKind::A5Column)}, other);
        FAIL() << "no error for a folder that cannot be written";
    } catch (const KalemtasError& e) {
        EXPECT_THAT(e.what(), HasSubstr(other));
        EXPECT_THAT(e.what(), HasSubstr("dosyası yazılamadı: bu klasöre yazma izniniz yok."));
    }
    // Replacing the file by way of a new one beside it is impossible here, but writing into an
    // existing file needs permission on the file alone, not on its folder.
    report::writePdf({pageWithNumbers(TemplateKind::A5Column)}, path);
    const QByteArray now = contents(path);
    EXPECT_TRUE(now.startsWith("%PDF-"));
    // The new page is A5 where the earlier one was A4, so equal bytes would mean that nothing was
    // written.
    EXPECT_NE(now, earlier);
    // Hidden files are listed too, so that a temporary file left behind under a dotted name would
    // be found.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
}

// The PDF's failures read as those of every other file the program writes.
TEST(PdfWriter, FailuresNameTheFileAndTheReasonAndTouchNothing) {
    QTemporaryDir dir;
    const std::string earlierPath = pathIn(dir, "sheet.pdf");
    report::writePdf({pageWithNumbers(TemplateKind::A4Column)}, earlierPath);
    const QByteArray earlier = contents(earlierPath);
    const std::string missingFolder = pathIn(dir, "no/such/folder/sheet.pdf");

    // The first case is refused for having no pages although its path is good and holds a file;
    // the second has a page but no folder to put it in.
    const struct {
        std::string path;
        std::vector<report::Report> pages;
        std::string message;
    } cases[] = {
        {earlierPath, {}, "\"" + earlierPath + "\" dosyası yazılamadı: yazılacak sayfa yok."},
        {missingFolder,
         {pageWithNumbers(TemplateKind::A4Column)},
         "\"" + missingFolder + "\" dosyası yazılamadı: klasör bulunamadı."},
    };
    for (const auto& c : cases) {
        try {
            report::writePdf(c.pages, c.path);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const KalemtasError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // The refused write without pages was aimed at this file, which must still hold its earlier
    // bytes.
    EXPECT_EQ(contents(earlierPath), earlier);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missingFolder)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sheet.pdf"});
}

} // namespace
