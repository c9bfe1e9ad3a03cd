// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side window's "Kâğıt" menu as a teacher uses it: after "Ödev Hazırla >>" the
// lines of Kalemtas.txt previewed, printed and their key previewed, in the default or the
// chosen columns; sheets too long for pages refused with a message; the file's encoding
// remembered between windows; and a file that cannot be written whole keeping the last one.
#include "sidebyside/PaperMenu.h"
#include "sidebyside/SideBySideWindow.h"
#include "sidebyside/TextSheetPage.h"
#include "support/TestContext.h"
#include "support/TextSheetLines.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace {

// The Turkish titles stand in this source as UTF-8 bytes, while menus and labels hand back
// QString. Decoding them here lets titles be looked up and compared as Qt text.
QString qt(const char* text) {
    return QString::fromUtf8(text);
}

// Read in binary so that the line ends reach the comparison unchanged, which matters because the
// encodings differ in CR LF and LF. A file that cannot be opened gives an empty string, and the
// mismatch then shows in the caller's assertion. A bare name is looked up in the test's own
// folder, made current by SetUp.
std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Searches depth first in menu order, testing an item's own title before going into its submenu.
// This is how the encodings, which lie a level below the paper menu, are found from the top. The
// result is null when no title matches, and the tests that use it directly rely on the title being
// there.
QAction* itemOf(const QMenu* menu, const QString& title) {
    for (QAction* action : menu->actions()) {
        if (action->text() == title) {
            return action;
        }
        // Plain items and separators have no submenu, so the recursion ends at them.
        if (action->menu() != nullptr) {
            if (QAction* inner = itemOf(action->menu(), title)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// The assertion returns from this helper alone; the calling test carries on and usually fails at
// its next check. The title is printed to show which item was missing.
void trigger(TFormKalemtasEski& w, const char* title) {
    QAction* item = itemOf(w.paperMenu->menu, qt(title));
    ASSERT_NE(item, nullptr) << title;
    item->trigger();
}

// Goes down by group first and looks for the kind inside that group's submenu, so the same title
// in another group cannot be picked by mistake. The titles of the menu bar must include their "&",
// which is part of the action's text.
void chooseKind(TFormKalemtasEski& w, const char* group, const char* item) {
    for (QAction* top : w.MainMenu1->actions()) {
        if (top->text() != qt("&İşlemler")) {
            continue;
        }
        for (QAction* groupItem : top->menu()->actions()) {
            if (groupItem->text() == qt(group)) {
                QAction* kind = itemOf(groupItem->menu(), qt(item));
                ASSERT_NE(kind, nullptr) << item;
                kind->trigger();
                return;
            }
        }
    }
    // Reached when the menu or the group was not found. A missing kind has already failed and
    // returned above.
    FAIL() << group;
}

// The columns a page is set in, from where its second column starts.
// The page's columns, from the step between the first column's lines and the next column's:
// a chosen count shares the lines out, so the rows of a column are not always the most a page
// holds.
int columnsOf(const report::Report& page) {
    const double first = page.cell(text_sheet::lineCellName(0)).box.left;
    for (int line = 1; page.has(text_sheet::lineCellName(line)); ++line) {
        // Lines run down a column before the next one begins. The step therefore stays at zero
        // through the first column, and the first larger one is the distance between two columns.
        // The margin of 1 ignores tiny differences in position.
        const double step = page.cell(text_sheet::lineCellName(line)).box.left - first;
        if (step > 1) {
            // The width of the band divided by the column step is the number of columns. It is
            // rounded because a ratio such as 3,98 means 4 and would be cut to 3 by a plain cast.
            return static_cast<int>(std::lround(page.page.bandWidth / step));
        }
    }
    // A page whose lines all stand in one column gives no step to measure and counts as 1,
    // whatever number of columns it was laid out for.
    return 1;
}

// The pages whose second column is full, which columnsOf reads.
std::vector<report::Report> fullPages(const std::vector<report::Report>& pages) {
    std::vector<report::Report> full;
    for (const report::Report& page : pages) {
        // Line names count from 0, so this index is the first line beyond what a single column can
        // hold. A page that has it must have begun a second column, and columnsOf can measure it.
        if (page.has(text_sheet::lineCellName(text_sheet::rowsPerColumn()))) {
            full.push_back(page);
        }
    }
    return full;
}

// Each test works in a folder of its own, which is the current directory while it runs and
// holds the user's settings.
class PaperMenuTest : public ::testing::Test {
protected:
    // The order matters: the folder and the settings path must be in place before the window is
    // built, because the window reads its encoding from the settings when it opens and writes
    // Kalemtas.txt into the current directory. Built earlier, it would work with the user's real
    // settings and folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        window = std::make_unique<TFormKalemtasEski>(t.context);
    }
    void TearDown() override {
        // The window goes while its folder is still current. The old directory is then restored
        // before the temporary folder is removed along with the fixture.
        window.reset();
        QDir::setCurrent(previousFolder);
    }

    // Kind 603 "Zaman" with `count` problems: the lines the file should hold.
    std::vector<std::string> prepareTime(const char* count) {
        chooseKind(*window, "Ölçüler", "Zaman");
        window->Edit1->setText(qt(count));
        // Copied before the click, which draws from t.random. The copy replays the same draws, so
        // the lines returned are computed apart from the window and can be held against the file.
        // Taken after the click, it would give different problems.
        Random model = t.random;
        window->Button1->click();
        return prepareSideBySideLines(*findSideBySideKind(603), {count, "", "", false}, model);
    }

    // Lies below the path handed to QSettings in SetUp, so a test can write the stored setting by
    // hand before opening a window.
    QString settingsFile() const { return folder.path() + "/Kalemtas/Kalemtas.conf"; }

    // The pages of the last preview as it opened.
    const std::vector<report::Report>& lastPreviewed() const {
        // Needs at least one preview, as back() on an empty list is undefined. It returns a
        // reference into the recorded previews, so a test that goes on to open another one should
        // copy the pages first.
        return t.output.prepared.back().shown().pages;
    }

    QTemporaryDir folder;
    QString previousFolder;
    TestContext t;
    // Declared after t and so destroyed before it, since the window is built on t's context.
    std::unique_ptr<TFormKalemtasEski> window;
};

} // namespace

TEST_F(PaperMenuTest, StandsBetweenTheKindsAndHelpWithItsItemsShutUntilASheetIsWritten) {
    QStringList titles;
    for (QAction* top : window->MainMenu1->actions()) {
        titles << top->text();
    }
    EXPECT_EQ(titles, (QStringList{qt("&İşlemler"), qt("&Kâğıt"), qt("&Yardım")}));
    QStringList items;
    for (QAction* item : window->paperMenu->menu->actions()) {
        items << item->text();
    }
    // The two empty titles are the separators round the column choices.
    EXPECT_EQ(items, (QStringList{qt("Önizle"), qt("Yazdır"), qt("Cevap anahtarı"),
                                  qt("Sınıf için hazırla"), "", qt("3 sütun"), qt("4 sütun"),
                                  qt("5 sütun"), "", qt("Kalemtas.txt kodlaması")}));
    for (const char* shut : {"Önizle", "Yazdır", "Cevap anahtarı", "Sınıf için hazırla", "3 sütun",
                             "4 sütun", "5 sütun"}) {
        EXPECT_FALSE(itemOf(window->paperMenu->menu, qt(shut))->isEnabled()) << shut;
    }
    // The encoding has a choice before there is a sheet, and its items are not among those
    // expected to be shut: it decides how the next file is written.
    EXPECT_TRUE(itemOf(window->paperMenu->menu, qt("Windows-1254, CR LF (Windows)"))->isChecked());
    prepareTime("12");
    for (const char* open : {"Önizle", "Yazdır", "Cevap anahtarı", "Sınıf için hazırla", "3 sütun",
                             "4 sütun", "5 sütun"}) {
        EXPECT_TRUE(itemOf(window->paperMenu->menu, qt(open))->isEnabled()) << open;
    }
}

TEST_F(PaperMenuTest, PreviewPrintAndKeyShowTheLinesOfTheFile) {
    const auto lines = prepareTime("70");
    ASSERT_EQ(contents("Kalemtas.txt"), textSheetBytes(lines));

    trigger(*window, "Önizle");
    ASSERT_EQ(t.output.prepared.size(), 1u);
    // A copy, because the key preview further down adds to the recorded previews and the two are
    // compared afterwards.
    const auto pages = lastPreviewed();
    EXPECT_EQ(pageLines(pages), lines);
    EXPECT_EQ(pages[0].cell(text_sheet::TitleCell).text(), "Ölçüler: Zaman");
    EXPECT_EQ(pages[0].cell("QRLabel54").text(), "05/03/2008");
    EXPECT_EQ(pages[0].cell("QRLabel53").text(), "");
    EXPECT_EQ(pages[0].cell("LabelAdiSoyadi").text(), "Adı Soyadı:");

    trigger(*window, "Yazdır");
    ASSERT_EQ(t.output.printedSheets.size(), 1u);
    EXPECT_EQ(t.output.printCalls, 1);
    EXPECT_EQ(pageLines(t.output.printedSheets[0]), lines);

    trigger(*window, "Cevap anahtarı");
    ASSERT_EQ(t.output.prepared.size(), 2u);
    const auto keys = lastPreviewed();
    EXPECT_TRUE(t.output.prepared[1].shown().keyPages.empty()) << "the key alone, no switch";
    // The sheet's preview switches to the same key.
    EXPECT_EQ(pageLines(t.output.prepared[0].shown().keyPages), pageLines(keys));
    EXPECT_EQ(keys.size(), pages.size());
    EXPECT_EQ(keys[0].cell("LabelAdiSoyadi").text(), "CEVAP ANAHTARI");
    std::vector<std::string> expectedKeys;
    for (const auto& line : lines) {
        // The expected keys are worked out line by line from the lines themselves, not taken from
        // the preview, so a key that slipped out of order would show.
        expectedKeys.push_back(keyLine(603, line));
    }
    EXPECT_EQ(pageLines(keys), expectedKeys);
    EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST_F(PaperMenuTest, EachSheetStartsAtItsDefaultColumnsAndTheTeacherMayChooseOthers) {
    const auto lines = prepareTime("90");
    const int defaults = text_sheet::defaultColumns(lines);
    const QString defaultTitle = QString::number(defaults) + qt(" sütun");
    EXPECT_TRUE(itemOf(window->paperMenu->menu, defaultTitle)->isChecked());
    trigger(*window, "Önizle");
    EXPECT_EQ(columnsOf(lastPreviewed()[0]), defaults);

    // One of the three is the default itself, so choosing the count already ticked must leave it
    // ticked as well. The key is checked along with the sheet because both have to follow the
    // choice.
    for (int columns : {3, 4, 5}) {
        const QString title = QString::number(columns) + qt(" sütun");
        itemOf(window->paperMenu->menu, title)->trigger();
        EXPECT_TRUE(itemOf(window->paperMenu->menu, title)->isChecked());
        trigger(*window, "Önizle");
        EXPECT_EQ(columnsOf(lastPreviewed()[0]), columns);
        trigger(*window, "Cevap anahtarı");
        EXPECT_EQ(columnsOf(lastPreviewed()[0]), columns);
    }
    // The loop ended with 5 columns chosen. A new sheet must drop that choice and go back to the
    // default for its lines.
    prepareTime("90");
    EXPECT_TRUE(itemOf(window->paperMenu->menu, defaultTitle)->isChecked());
}

// A class set keeps the columns the teacher chose for the sheet; without a choice each of its
// sheets takes its own default.
TEST_F(PaperMenuTest, AClassSetKeepsTheColumnsChosenForTheSheet) {
    const auto lines = prepareTime("90");
    // Picks a count that differs from the default, 4 when it is 3 and otherwise 3, so that a set
    // which ignored the choice would be noticed.
    const int chosen = text_sheet::defaultColumns(lines) == 3 ? 4 : 3;
    itemOf(window->paperMenu->menu, QString::number(chosen) + qt(" sütun"))->trigger();
    t.dialogs = ScriptedDialogs({"2"});
    trigger(*window, "Sınıf için hazırla");
    const report::SheetPreview& set = t.output.prepared.back();
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(fullPages(set.withCode.pages).empty());
    for (const report::Report& page : fullPages(set.withCode.pages)) {
        EXPECT_EQ(columnsOf(page), chosen);
    }

    prepareTime("90");
    // Copied after the sheet was prepared, so it replays the draws the class set makes next. The
    // default is thus taken from the set's own lines, which may differ in width from those of the
    // sheet in the file.
    Random model = t.random;
    const int ownDefault = text_sheet::defaultColumns(
        prepareSideBySideLines(*findSideBySideKind(603), {"90", "", "", false}, model));
    t.dialogs = ScriptedDialogs({"1"});
    trigger(*window, "Sınıf için hazırla");
    const std::vector<report::Report>& pages = t.output.prepared.back().withCode.pages;
    ASSERT_FALSE(pages.empty());
    ASSERT_FALSE(fullPages(pages).empty());
    for (const report::Report& page : fullPages(pages)) {
        EXPECT_EQ(columnsOf(page), ownDefault);
    }
}

TEST_F(PaperMenuTest, ASheetTooLongForPagesIsWrittenButNotLaidOut) {
    const auto lines = prepareTime("6000");
    EXPECT_EQ(contents("Kalemtas.txt"), textSheetBytes(lines));
    for (const char* item : {"Önizle", "Yazdır", "Cevap anahtarı", "Sınıf için hazırla"}) {
        // Cleared for each item, so that the count of one below belongs to this item alone.
        t.dialogs.messages.clear();
        trigger(*window, item);
        ASSERT_EQ(t.dialogs.messages.size(), 1u) << item;
        EXPECT_EQ(t.dialogs.messages[0], tooManyLinesMessage(6000));
    }
    EXPECT_TRUE(t.output.prepared.empty());
    EXPECT_TRUE(t.output.printedSheets.empty());

    // The limit itself is still a sheet.
    prepareTime("5000");
    trigger(*window, "Önizle");
    // Exactly one preview also shows that the refused attempts above left nothing behind.
    ASSERT_EQ(t.output.prepared.size(), 1u);
    EXPECT_EQ(pageLines(lastPreviewed()).size(), 5000u);
}

TEST_F(PaperMenuTest, TheFilesEncodingIsRememberedByTheNextWindow) {
    trigger(*window, "UTF-8, LF (Linux)");
    const auto utf8 = prepareTime("20");
    EXPECT_EQ(contents("Kalemtas.txt"), textSheetBytes(utf8, TextEncoding::Utf8));

    // Opened while the first window still exists, so the choice must reach the settings when it is
    // made and not when a window closes.
    TFormKalemtasEski next(t.context);
    EXPECT_TRUE(itemOf(next.paperMenu->menu, qt("UTF-8, LF (Linux)"))->isChecked());
    EXPECT_EQ(next.paperMenu->encoding(), TextEncoding::Utf8);
    itemOf(next.paperMenu->menu, qt("UTF-8, CR LF"))->trigger();
    EXPECT_EQ(TFormKalemtasEski(t.context).paperMenu->encoding(), TextEncoding::Utf8Crlf);

    itemOf(next.paperMenu->menu, qt("Windows-1254, CR LF (Windows)"))->trigger();
    // The new window is built before the old one is destroyed, and it takes its encoding from the
    // settings just stored.
    window = std::make_unique<TFormKalemtasEski>(t.context);
    const auto windows = prepareTime("20");
    EXPECT_EQ(contents("Kalemtas.txt"), textSheetBytes(windows));
}

TEST_F(PaperMenuTest, AnUnreadableOrUnknownSettingGivesWindows1254) {
    // Contents for the settings file that name no known encoding. The stored name must match
    // exactly: "UTF-8" is not accepted, although UTF-8 is among the encodings on offer.
    const QByteArray stored[] = {
        "[yanYana]\nkodlama=latin-5\n",
        "[yanYana]\nkodlama=UTF-8\n",
        "[yanYana]\nkodlama=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18QMap)\n",
        "\xFF\xFE\x00[[[yanYana\n=\x01\n",
        "",
    };
    for (const QByteArray& bytes : stored) {
        QDir().mkpath(folder.path() + "/Kalemtas");
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the bytes to disk, so that the window opened next can read them.
        file.close();
        TFormKalemtasEski fresh(t.context);
        EXPECT_EQ(fresh.paperMenu->encoding(), TextEncoding::Windows1254) << bytes.toStdString();
        EXPECT_TRUE(
            itemOf(fresh.paperMenu->menu, qt("Windows-1254, CR LF (Windows)"))->isChecked());
    }
}

// A disk that takes no more: the file size limit stands in for a full disk, so that a write
// fails part-way through the preparation.
TEST_F(PaperMenuTest, AFileThatCannotBeWrittenWholeIsReportedAndTheLastOneKept) {
    const auto first = prepareTime("30");
    const std::string previous = contents("Kalemtas.txt");
    ASSERT_EQ(previous, textSheetBytes(first));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Once ignored, the
    // write fails with an error instead, which the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit alone; with the hard limit untouched, it can be raised again without
    // privileges. The 100000 lines below need at least 100000 bytes for their line ends, well over
    // these 65536.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    t.opened.clear();
    chooseKind(*window, "Ölçüler", "Zaman");
    window->Edit1->setText("100000");
    window->Button1->click();
    // Put back before the first assertion, since a failed ASSERT returns at once and would leave
    // the limit in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(t.dialogs.errors.size(), 1u);
    EXPECT_NE(t.dialogs.errors[0].find("Kalemtas.txt\" dosyası yazılamadı"), std::string::npos)
        << t.dialogs.errors[0];
    EXPECT_EQ(contents("Kalemtas.txt"), previous);
    // No half-written or temporary file may remain beside the old one. The settings lie in a
    // subfolder, which a list of files leaves out.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"Kalemtas.txt"});
    EXPECT_TRUE(t.opened.empty());
    EXPECT_TRUE(window->Label7->isHidden());
    // The paper still shows the sheet that the file holds.
    trigger(*window, "Önizle");
    ASSERT_EQ(t.output.prepared.size(), 1u);
    EXPECT_EQ(pageLines(lastPreviewed()), first);
}
