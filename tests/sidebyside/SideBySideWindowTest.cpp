// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side window as a teacher uses it: the menus, the inputs each kind shows, the
// preparation that writes and opens Kalemtas.txt, the messages of failed preparations, the
// help topics and the caption rotation.
#include "sidebyside/SideBySideWindow.h"
#include "BuildInfo.h"
#include "gui/DropDownList.h"
#include "sidebyside/PaperMenu.h"
#include "sidebyside/TextSheetFile.h"
#include "support/Keys.h"
#include "support/ListChoice.h"
#include "support/ListRoom.h"
#include "support/TestContext.h"
#include "support/WindowChromeCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

QString qt(const char* text) {
    return QString::fromUtf8(text);
}

// Both ends are included: numbers(2, 4) gives "2", "3", "4". These are texts, because the lists
// hold texts.
QStringList numbers(int from, int to) {
    QStringList items;
    for (int n = from; n <= to; ++n) {
        items << QString::number(n);
    }
    return items;
}

// Looks only at the direct entries of the menu, not deeper. The title must carry its '&' where the
// menu has one, since an action's text keeps the mnemonic mark. The result is nullptr when no
// submenu has that title.
QMenu* submenu(const QWidget* menu, const QString& title) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr && action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

// Takes a QWidget because the menu bar and the menus both keep their entries as widget actions, so
// one helper reads either.
QStringList titlesOf(const QWidget* menu) {
    QStringList titles;
    for (const QAction* action : menu->actions()) {
        titles << action->text();
    }
    return titles;
}

// The teacher opens İşlemler › group › item.
void chooseKind(TFormKalemtasEski& w, const char* group, const char* item) {
    QMenu* groupMenu = submenu(submenu(w.MainMenu1, qt("&İşlemler")), qt(group));
    // A fatal assertion leaves only this helper. The calling test runs on, and its own checks then
    // work on whatever kind was set before.
    ASSERT_NE(groupMenu, nullptr) << group;
    for (QAction* action : groupMenu->actions()) {
        if (action->text() == qt(item)) {
            // Triggering the action runs the same path as a click in the menu. Returning at once
            // matters, because reaching the end of the loop means that the item was not found.
            action->trigger();
            return;
        }
    }
    FAIL() << item;
}

void chooseHelp(TFormKalemtasEski& w, const char* item) {
    for (QAction* action : submenu(w.MainMenu1, qt("&Yardım"))->actions()) {
        if (action->text() == qt(item)) {
            action->trigger();
            return;
        }
    }
    FAIL() << item;
}

void select(QComboBox* list, const char* text) {
    // findText matches the whole text and gives -1 when the item is absent. Stopping there keeps a
    // misspelt item from silently clearing the selection, which is what index -1 does.
    const int index = list->findText(qt(text));
    ASSERT_GE(index, 0) << text;
    list->setCurrentIndex(index);
}

// Reads in binary so that line ends and encoded letters are compared byte for byte. A file that
// does not exist reads as an empty string, the same as an empty file.
std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Each test works in a folder of its own, which is the current directory while it runs.
class SideBySideWindow : public ::testing::Test {
protected:
    // The window is a member and so is built before this runs. The relative name Kalemtas.txt
    // therefore has to be resolved when the button is pressed, not when the window is made.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    // The current directory belongs to the whole process. Without this step the next test would
    // start inside a folder that is deleted with the fixture.
    void TearDown() override { QDir::setCurrent(previousFolder); }

    // Chooses 401, fills its inputs and presses the button.
    void prepareBasicDivision(const char* count) {
        // The kind has to come first: choosing it refills the lists and empties the count, the
        // selections and the check box, so anything set earlier would be lost.
        chooseKind(w, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)");
        w.Edit1->setText(qt(count));
        select(w.ComboBox1, "5");
        select(w.ComboBox2, "4");
        w.CheckBox1->setChecked(true);
        w.Button1->click();
    }

    // The order of the members matters. The folder must exist before the settings path points to
    // it, and the window comes last because it uses both the settings and the context. Destruction
    // runs the other way, so the window goes before the context and the folder goes last.
    QTemporaryDir folder;
    QString previousFolder;
    TestContext t;
    // The teacher's own settings never reach a test: the window starts with the default
    // encoding. Set before the window below is made.
    bool ownSettings = [this] {
        // A member initialiser is used because SetUp would be too late: the window already exists
        // by then. The path is global to the process, and each test using this fixture points it
        // to its own folder again.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    TFormKalemtasEski w{t.context};
};

} // namespace

TEST_F(SideBySideWindow, StartsWithOnlyTheStartUpTextAndTheMenu) {
    EXPECT_EQ(w.objectName(), "TFormKalemtasEski");
    EXPECT_EQ(w.windowTitle(), qt(build::AuthorLabel));
    EXPECT_EQ(w.clientArea->size(), QSize(228, 356));
    EXPECT_EQ(w.ExerciseKind, 0);
    const QStringList lines = w.Label1->text().split('\n');
    ASSERT_EQ(lines.size(), 13);
    // The leading blanks are part of the label's text and place the line in the label, so the
    // exact number of them is checked too.
    EXPECT_EQ(lines[2], QString(22, ' ') + "Kalemtas 2.02");
    EXPECT_EQ(lines[4], QString(17, ' ') + "< " + qt(build::WebAddress) + " >");
    EXPECT_EQ(lines[11], QString(23, ' ') + "Son derleme tarihi :");
    EXPECT_EQ(lines[12], QString(29, ' ') + "27.02.2007");
    // These nine lines and the four compared above make up the thirteen, so no line of the
    // start-up text goes unchecked.
    for (int empty : {0, 1, 3, 5, 6, 7, 8, 9, 10}) {
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    }
    EXPECT_FALSE(w.Label1->isHidden());
    // The window itself is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells which children would stay hidden once the window is shown.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w.Label2, w.Label3, w.Label4, w.Label5, w.Label6, w.Label7, w.Label8, w.Edit1,
             w.ComboBox1, w.ComboBox2, w.CheckBox1, w.Button1}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // Nine characters keep the largest count at 999999999, which fits a 32-bit int, whose limit is
    // 2147483647.
    EXPECT_EQ(w.Edit1->maxLength(), 9);
    EXPECT_EQ(w.Button1->text(), qt("Ödev Hazırla >>"));
    EXPECT_EQ(w.Button1->geometry(), QRect(64, 304, 97, 25));
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 3000);
}

TEST_F(SideBySideWindow, HasTheSharedChromeAndOpensCentred) {
    expectSharedWindowChrome(w);
}

TEST_F(SideBySideWindow, MenuHoldsTheSixGroupsAndTheHelpTopics) {
    EXPECT_EQ(titlesOf(w.MainMenu1), (QStringList{qt("&İşlemler"), qt("&Kâğıt"), qt("&Yardım")}));
    const QMenu* exercises = submenu(w.MainMenu1, qt("&İşlemler"));
    // The measures stand before number reading in the menu, although their codes start with 6 and
    // those of number reading with 5. The menu follows the order of the kinds table, not that of
    // the codes.
    EXPECT_EQ(titlesOf(exercises), (QStringList{qt("Toplama"), qt("Çıkarma"), qt("Çarpma"),
                                                qt("Bölme"), qt("Ölçüler"), qt("Sayı Okuma")}));
    // The items are compared as whole lists, so an item that is added, dropped or moved within its
    // group fails here, as does a changed letter.
    const std::vector<std::pair<const char*, QStringList>> groups = {
        {"Toplama",
         {qt("Tek basamaklı sayılar ile toplama"), qt("Eldesiz toplama işlemi"),
          qt("Eldeli toplama işlemi (basit)"), qt("Eldeli sayılar ile karışık toplama"),
          qt("İkiden fazla sayı ile toplama"), qt("Ondalıklı sayı ile toplama")}},
        {"Çıkarma",
         {qt("Tek basamaklı sayılar ile çıkarma"), qt("20'den küçük sayılar ile çıkarma"),
          qt("Onluk bozmayı gerektirmeyen sayılarla"),
          qt("Onluk bozmayı gerektiren sayılar ile karışık"), qt("Ondalık sayılar ile çıkarma")}},
        {"Çarpma",
         {qt("Çarpım tablosu (karışık alıştırmalar)"), qt("Tek basamaklı sayılar ile çarpma"),
          qt("Eldesiz çarpma"), qt("Tek basamaklı sayılarla eldeli çarpma"),
          qt("Çok basamaklı sayılarla çarpma"), qt("Doğal sayıları 10,100,1000 ile çarpma"),
          qt("Ondalıklı sayılar ile çarpma"), qt("Ondalık sayıları 10,100,1000 ile çarpma")}},
        {"Bölme",
         {qt("Temel bölme (başlangıç veya 2-3. sınıf)"), qt("İleri bölme (3-4-5. sınıf)"),
          qt("Ondalık sayılar ile bölme"), qt("Ondalık sayıları 10,100,1000 ile bölme")}},
        {"Ölçüler", {qt("Basit"), qt("İleri seviye"), qt("Zaman")}},
        {"Sayı Okuma", {qt("Doğal sayı okuma"), qt("Ondalık sayı okuma")}},
    };
    for (const auto& [group, items] : groups) {
        EXPECT_EQ(titlesOf(submenu(exercises, qt(group))), items) << group;
    }
    EXPECT_EQ(titlesOf(submenu(w.MainMenu1, qt("&Yardım"))),
              (QStringList{qt("Programın Kullanımı"), qt("Program Hakkında"),
                           qt("Programcı Hakkında"), qt("Sürüm Bilgileri"), qt("Web adresleri")}));
}

// What a kind's menu item shows: the lists' items (empty when hidden) and the check box.
struct KindSetUp {
    const char* group;
    const char* item;
    int code;
    QStringList list1;
    QStringList list2;
    bool check;
};

TEST_F(SideBySideWindow, EveryKindShowsItsInputsEmpty) {
    // Three item lists are named because they hold words. The other lists are runs of numbers,
    // whose ends are the smallest and largest choice a kind offers.
    const QStringList units2 = {qt("Metre"), qt("Gram")};
    const QStringList units3 = {qt("Metre"), qt("Litre"), qt("Gram")};
    const QStringList numberKinds = {qt("Doğal Sayılı"), qt("Ondalık Sayı")};
    const std::vector<KindSetUp> cases = {
        {"Toplama", "Tek basamaklı sayılar ile toplama", 101, numbers(1, 9), {}, true},
        {"Toplama", "Eldesiz toplama işlemi", 102, numbers(1, 9), numbers(1, 9), false},
        {"Toplama", "Eldeli toplama işlemi (basit)", 103, {}, {}, false},
        {"Toplama", "Eldeli sayılar ile karışık toplama", 104, numbers(1, 9), numbers(1, 9), false},
        {"Toplama", "İkiden fazla sayı ile toplama", 105, numbers(3, 9), numbers(2, 9), false},
        {"Toplama", "Ondalıklı sayı ile toplama", 106, numbers(1, 9), numbers(1, 9), false},
        {"Çıkarma", "Tek basamaklı sayılar ile çıkarma", 201, numbers(2, 9), {}, true},
        {"Çıkarma", "20'den küçük sayılar ile çıkarma", 202, {}, {}, false},
        {"Çıkarma", "Onluk bozmayı gerektirmeyen sayılarla", 203, numbers(2, 9), {}, false},
        {"Çıkarma", "Onluk bozmayı gerektiren sayılar ile karışık", 204, numbers(2, 9), {}, false},
        {"Çıkarma", "Ondalık sayılar ile çıkarma", 205, numbers(1, 9), numbers(1, 9), false},
        {"Çarpma", "Çarpım tablosu (karışık alıştırmalar)", 301, numbers(2, 9), {}, false},
        {"Çarpma", "Tek basamaklı sayılar ile çarpma", 302, numbers(2, 9), {}, false},
        {"Çarpma", "Eldesiz çarpma", 303, numbers(1, 5), numbers(1, 2), false},
        {"Çarpma", "Tek basamaklı sayılarla eldeli çarpma", 304, numbers(1, 9), numbers(1, 9),
         false},
        {"Çarpma", "Çok basamaklı sayılarla çarpma", 305, numbers(1, 9), numbers(1, 9), false},
        {"Çarpma", "Doğal sayıları 10,100,1000 ile çarpma", 308, numbers(1, 9), {}, false},
        {"Çarpma", "Ondalıklı sayılar ile çarpma", 306, numbers(1, 9), numbers(1, 9), false},
        {"Çarpma", "Ondalık sayıları 10,100,1000 ile çarpma", 307, numbers(1, 9), numbers(1, 9),
         false},
        {"Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)", 401, numbers(2, 9), numbers(2, 9),
         true},
        {"Bölme", "İleri bölme (3-4-5. sınıf)", 402, numbers(2, 9), numbers(1, 9), true},
        {"Bölme", "Ondalık sayılar ile bölme", 403, numbers(1, 9), numbers(1, 9), false},
        {"Bölme", "Ondalık sayıları 10,100,1000 ile bölme", 404, numbers(1, 9), numbers(1, 9),
         false},
        {"Ölçüler", "Basit", 602, units2, {}, false},
        {"Ölçüler", "İleri seviye", 601, units3, numberKinds, false},
        {"Ölçüler", "Zaman", 603, {}, {}, false},
        {"Sayı Okuma", "Doğal sayı okuma", 501, numbers(3, 15), {}, false},
        {"Sayı Okuma", "Ondalık sayı okuma", 502, numbers(1, 6), numbers(1, 6), false},
    };
    for (const auto& c : cases) {
        // Leave the inputs filled, so that the next kind must empty them.
        w.Edit1->setText("12");
        // A check box can be set while hidden, so every case starts with it checked, even after a
        // kind that does not show it.
        w.CheckBox1->setChecked(true);
        chooseKind(w, c.group, c.item);
        // A hidden list is read as an empty one whatever it still holds, so items left over from
        // an earlier kind do not count as shown.
        const KindSetUp got{c.group,
                            c.item,
                            w.ExerciseKind,
                            w.ComboBox1->isHidden() ? QStringList() : items(w.ComboBox1),
                            w.ComboBox2->isHidden() ? QStringList() : items(w.ComboBox2),
                            !w.CheckBox1->isHidden()};
        EXPECT_EQ(got.code, c.code) << c.item;
        EXPECT_EQ(got.list1, c.list1) << c.item;
        EXPECT_EQ(got.list2, c.list2) << c.item;
        EXPECT_EQ(got.check, c.check) << c.item;
        // A caption must come and go with its input. Kind 103, for example, hides both lists, and
        // a caption left behind would describe nothing.
        EXPECT_EQ(w.Label4->isHidden(), w.ComboBox1->isHidden()) << c.item;
        EXPECT_EQ(w.Label5->isHidden(), w.ComboBox2->isHidden()) << c.item;
        EXPECT_EQ(w.Label6->isHidden(), w.CheckBox1->isHidden()) << c.item;
        // Index -1 means no selection, so the teacher has to choose. For the kinds that read
        // numbers from their lists, an untouched list gives '' and the preparation fails instead
        // of using a value nobody picked.
        EXPECT_EQ(w.ComboBox1->currentIndex(), -1) << c.item;
        EXPECT_EQ(w.ComboBox2->currentIndex(), -1) << c.item;
        EXPECT_FALSE(w.CheckBox1->isChecked()) << c.item;
        EXPECT_TRUE(w.Edit1->text().isEmpty()) << c.item;
        for (QWidget* shown : std::initializer_list<QWidget*>{w.Label1, w.Label2, w.Label3,
                                                              w.Label8, w.Edit1, w.Button1}) {
            EXPECT_FALSE(shown->isHidden()) << c.item << shown->objectName().toStdString();
        }
        EXPECT_TRUE(w.Label7->isHidden()) << c.item;
        EXPECT_EQ(w.Label8->text(), qt("Açıklama"));
    }
}

TEST_F(SideBySideWindow, KindSetsItsCaptionsAndExplanation) {
    chooseKind(w, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)");
    EXPECT_EQ(w.Label4->text(), qt("Bölen sayı en fazla \nkaç olsun?"));
    EXPECT_EQ(w.Label5->text(), qt("Bölmenin sonucu (bölüm) \nen fazla kaç olsun?"));
    EXPECT_EQ(w.Label6->text(), qt("Bölme işleminde bazen \nkalan olsun"));
    // Only the start of the text is compared. The blank before the line break belongs to it, as in
    // the captions above.
    EXPECT_TRUE(w.Label1->text().startsWith(qt("Bölenin ve bölümün 1 basamaklı olduğu basit \n")));
    chooseKind(w, "Toplama", "Eldeli toplama işlemi (basit)");
    EXPECT_TRUE(w.Label1->text().contains(qt("sayının \"her zaman\" eldeli toplama \n")));
    chooseKind(w, "Ölçüler", "Zaman");
    EXPECT_EQ(w.Label1->text(), qt("Zaman ölçüleri ile ilgili karışık alıştırmalar\nhazırlar."));
}

// Every label the teacher sees shows its whole text inside the window, and every item a list
// offers is shown whole once chosen: after each menu item, and with the completion message of
// a prepared sheet.
TEST_F(SideBySideWindow, EveryShownTextFitsItsLabelAndTheWindow) {
    const QRect area = w.clientArea->rect();
    // Checks the window as it stands and is called again after each change. The state text goes
    // into the messages, because one label can fit for one kind and overflow for another.
    const auto expectWhole = [&](const QString& state) {
        for (QLabel* label : w.clientArea->findChildren<QLabel*>()) {
            if (label->isHidden()) {
                continue;
            }
            const std::string where = state.toStdString() + " " + label->objectName().toStdString();
            // For a text with its own line breaks, the size hint spans the widest line and the
            // height of all lines. A hint larger than the label in either direction means that
            // something is cut off.
            const QSize needed = label->sizeHint();
            EXPECT_LE(needed.width(), label->width()) << where;
            EXPECT_LE(needed.height(), label->height()) << where;
            // A label can be large enough for its text and still reach over the edge of the client
            // area, so its place is checked as well as its size.
            EXPECT_TRUE(area.contains(label->geometry())) << where;
        }
        // Eight pixels are kept for the button's frame: at its width of 97 the text may take up to
        // 89.
        EXPECT_LE(w.Button1->fontMetrics().horizontalAdvance(w.Button1->text()) + 8,
                  w.Button1->width());
        // Kind 601's second list is too narrow for "Doğal Sayılı" even when set narrower; what
        // it shows of each item must still tell the items apart.
        for (QComboBox* list : {w.ComboBox1, w.ComboBox2}) {
            // The lists are declared as QComboBox, but the font they really draw with comes from
            // DropDownList. Measuring with another font would give the wrong widths.
            const auto* shown = dynamic_cast<const DropDownList*>(list);
            ASSERT_NE(shown, nullptr);
            std::set<QString> visibleParts;
            // isVisibleTo(&w) asks whether the list would be seen if the window were shown, so a
            // hidden list skips the loop entirely.
            for (int i = 0; list->isVisibleTo(&w) && i < list->count(); ++i) {
                list->setCurrentIndex(i);
                const QFontMetrics metrics(shown->shownFont());
                QString part = list->currentText();
                // Letters are dropped from the end until the rest fits, which leaves the part a
                // teacher can read. If only one digit fitted, "10" to "15" of kind 501 would all
                // become "1", and the second insert below would report the repetition.
                while (metrics.horizontalAdvance(part) > shownItemRoom(list)) {
                    part.chop(1);
                }
                EXPECT_TRUE(visibleParts.insert(part.trimmed()).second)
                    << state.toStdString() << ": \"" << part.toStdString() << "\" twice";
            }
            // Puts back the empty selection that the menu item had left, since the loop walked
            // through every item.
            list->setCurrentIndex(-1);
        }
    };
    QList<QAction*> items;
    for (QAction* top : w.MainMenu1->actions()) {
        // The paper menu changes nothing in the window's client area.
        if (top->menu() == w.paperMenu->menu) {
            continue;
        }
        for (QAction* item : top->menu()->actions()) {
            // The help topics lie directly in their menu, while the exercises lie one level deeper
            // in the groups. Both end up in one flat list.
            if (item->menu() == nullptr) {
                items << item;
            } else {
                items << item->menu()->actions();
            }
        }
    }
    // 28 exercise kinds and 5 help topics. The exact sum guards the walk itself: a menu skipped by
    // mistake would otherwise leave texts unmeasured without a failure.
    ASSERT_EQ(items.size(), 28 + 5);
    for (QAction* item : items) {
        item->trigger();
        expectWhole(item->text());
    }
    // The completion label stays hidden after every menu item, so it can only be measured once a
    // sheet has been prepared.
    prepareBasicDivision("1");
    ASSERT_FALSE(w.Label7->isHidden());
    expectWhole(qt("prepared"));
}

TEST_F(SideBySideWindow, PreparingWritesTheFileAndOpensIt) {
    prepareBasicDivision("20");
    // A second generator follows the window's own. It is seeded with 1 to start level with
    // t.random, and the same inputs must then give the same lines.
    Random model;
    model.seed(1);
    const auto lines =
        prepareSideBySideLines(*findSideBySideKind(401), {"20", "5", "4", true}, model);
    ASSERT_EQ(lines.size(), 20u);
    // The file must hold exactly what textSheetBytes makes of the model's lines, so the window may
    // neither add nor change anything on the way to the disk.
    EXPECT_EQ(contents("Kalemtas.txt"), textSheetBytes(lines));
    // Equal states show that the window drew as often as the model did, with no extra draw before
    // or after the preparation.
    EXPECT_EQ(t.random.state(), model.state());
    EXPECT_EQ(t.opened, (std::vector<std::string>{"Kalemtas.txt"}));
    EXPECT_FALSE(w.Label7->isHidden());
    EXPECT_EQ(w.Label7->text(), qt(" <<İşlem tamam. ödev hazırlandı.>>\n Bu programın bulunduğu "
                                   "klasörde \n  Kalemtas.txt dosyasına bakınız."));
    EXPECT_TRUE(t.dialogs.errors.empty());
    EXPECT_TRUE(t.dialogs.messages.empty());

    // Choosing a kind again, even the same one, hides the message and empties the count.
    chooseKind(w, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)");
    EXPECT_TRUE(w.Label7->isHidden());
    EXPECT_TRUE(w.Edit1->text().isEmpty());
}

TEST_F(SideBySideWindow, EnterInTheCountBoxPrepares) {
    // Kind 603 has neither lists nor a check box, so a count alone is enough and the key press is
    // the only thing under test.
    chooseKind(w, "Ölçüler", "Zaman");
    w.Edit1->setText("3");
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_EQ(t.opened.size(), 1u);
    EXPECT_FALSE(contents("Kalemtas.txt").empty());
}

// "Ödev Hazırla >>" is the window's default button: Enter prepares from every input, as in a
// dialog, but only while the button is shown.
TEST_F(SideBySideWindow, EnterPreparesFromEveryInput) {
    chooseKind(w, "Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)");
    w.Edit1->setText("3");
    select(w.ComboBox1, "5");
    select(w.ComboBox2, "4");
    QWidget* const inputs[] = {w.Edit1, w.ComboBox1, w.ComboBox2, w.CheckBox1, w.Button1};
    // Counts the sheets over the whole loop. Each press must add exactly one, so 5 inputs with 2
    // keys end at 10. A key handled both by the input and by the default button would add two and
    // fail.
    std::size_t prepared = 0;
    for (QWidget* input : inputs) {
        // Key_Return is the key of the main block and Key_Enter the one of the number pad. Qt
        // reports them as different keys, so both are tried.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(input->objectName().toStdString() + " " + std::to_string(key));
            pressOnFocused(input, key);
            EXPECT_EQ(t.opened.size(), ++prepared);
        }
    }
    EXPECT_TRUE(t.dialogs.errors.empty());
    // Nothing else in the inputs changed.
    EXPECT_EQ(w.ComboBox1->currentText(), "5");
    EXPECT_EQ(w.ComboBox2->currentText(), "4");
    // Enter on the check box must prepare without also toggling it. The box was never checked
    // here, so a single toggle would show.
    EXPECT_FALSE(w.CheckBox1->isChecked());

    // A help text hides the button, and Enter then prepares nothing.
    chooseHelp(w, "Program Hakkında");
    // The inputs are hidden now, so the key goes to the window itself, where the default button
    // would otherwise answer it.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(t.opened.size(), prepared);
}

// The İ of "İşlemler" is underlined, and Alt+I opens the menu on every keyboard: a Turkish one
// gives Alt+I for both its i and ı keys. Alt+İ, the underlined letter, still works.
TEST_F(SideBySideWindow, AltIOpensTheExercisesMenu) {
    const struct {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {{Qt::Key_I, "i", Qt::AltModifier},
                   {Qt::Key_I, "ı", Qt::AltModifier},
                   {static_cast<Qt::Key>(0x130), "İ", Qt::AltModifier}};
    for (const auto& press : presses) {
        SCOPED_TRACE(std::string(press.text) + " " + std::to_string(press.modifiers.toInt()));
        // Every press gets a new window, so a menu opened by one press cannot make the next one
        // pass.
        TFormKalemtasEski window(t.context);
        QAction* exercises = window.MainMenu1->actions().value(0);
        ASSERT_NE(exercises, nullptr);
        EXPECT_EQ(exercises->text(), qt("&İşlemler"));
        window.show();
        window.activateWindow();
        // Shortcuts work only in the active window, and activation is left to the desktop, so the
        // test has to wait for it before sending a key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_FALSE(exercises->menu()->isVisible());
        // The key goes where a real one would arrive: to the focused widget, or to the window when
        // nothing has the focus. At the start all inputs are hidden.
        QTest::sendKeyEvent(QTest::Click,
                            window.focusWidget() != nullptr ? window.focusWidget() : &window,
                            press.key, qt(press.text), press.modifiers);
        EXPECT_TRUE(exercises->menu()->isVisible());
        // An open menu is a popup that takes the keyboard, so it is closed before this window goes
        // away and the next press is tried.
        exercises->menu()->hide();
    }
}

TEST_F(SideBySideWindow, TabGoesFromTheCountBoxDownToTheButton) {
    // The order is fixed when the window is built. No kind has been chosen here, so it covers
    // inputs that are still hidden.
    EXPECT_EQ(tabOrder(&w), "Edit1, ComboBox1, ComboBox2, CheckBox1, Button1");
}

TEST_F(SideBySideWindow, CountOfZeroOrLessWritesAnEmptyFileAndOpensIt) {
    for (const char* count : {"0", "-4"}) {
        // A real sheet is written first. An empty file afterwards then shows that the old
        // exercises were replaced, not merely that nothing had been written yet.
        prepareBasicDivision("5");
        ASSERT_FALSE(contents("Kalemtas.txt").empty());
        // Forgets the opening of the first sheet, so the size of 1 below counts the empty one
        // alone.
        t.opened.clear();
        prepareBasicDivision(count);
        EXPECT_EQ(contents("Kalemtas.txt"), "") << count;
        EXPECT_EQ(t.opened.size(), 1u) << count;
        // A count such as -4 is treated as a finished sheet without exercises, not as a failure,
        // so the completion message appears.
        EXPECT_FALSE(w.Label7->isHidden()) << count;
    }
}

// A failed preparation: its message, the previous file exactly as it was, nothing opened,
// no completion message and no draw.
struct Failure {
    const char* group;
    const char* item;
    const char* count;
    const char* list1; // nullptr: nothing selected
    const char* list2;
    bool checked;
    const char* message; // the start of the message
    bool refusal;        // an information box rather than an error box
};

TEST_F(SideBySideWindow, FailedPreparationsKeepTheLastFile) {
    // The cases go from an unreadable count, through lists without a selection, to empty draw
    // ranges. In the division cases the count of 10 is good, so the '' in the message can only
    // come from the list left unselected.
    const std::vector<Failure> cases = {
        {"Ölçüler", "Zaman", "", nullptr, nullptr, false, "'' is not a valid integer value", false},
        {"Ölçüler", "Zaman", "12a", nullptr, nullptr, false, "'12a' is not a valid integer value",
         false},
        {"Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)", "10", nullptr, "4", false,
         "'' is not a valid integer value", false},
        {"Bölme", "Temel bölme (başlangıç veya 2-3. sınıf)", "10", "5", nullptr, false,
         "'' is not a valid integer value", false},
        {"Çıkarma", "Tek basamaklı sayılar ile çıkarma", "10", "2", nullptr, false,
         "Sıfırsız çıkarma için en büyük sayı en az 3 olmalıdır.", true},
        {"Çarpma", "Eldesiz çarpma", "10", "1", "2", false,
         "Eldesiz çarpmada 1. sayı en az 2 basamaklı olmalıdır.", true},
        {"Çarpma", "Tek basamaklı sayılarla eldeli çarpma", "10", "4", "1", false,
         "Eldeli çarpmada 2. sayının değeri en az 2 olmalıdır.", true},
        {"Çarpma", "Çok basamaklı sayılarla çarpma", "10", "1", "3", false,
         "Çok basamaklı çarpmada 1. sayı en az 2 basamaklı olmalıdır.", true},
        {"Çarpma", "Çok basamaklı sayılarla çarpma", "10", "3", "1", false,
         "Çok basamaklı çarpmada 2. sayı en az 2 basamaklı olmalıdır.", true},
    };
    // Writes a sheet with known contents for the failures below to leave alone. It also draws from
    // the shared source, which is why the state is taken afresh in each case.
    prepareBasicDivision("7");
    const std::string previous = contents("Kalemtas.txt");
    ASSERT_FALSE(previous.empty());
    for (const auto& c : cases) {
        chooseKind(w, c.group, c.item);
        w.Edit1->setText(qt(c.count));
        // With nullptr the list keeps the empty selection that choosing the kind has just given
        // it.
        if (c.list1 != nullptr) {
            select(w.ComboBox1, c.list1);
        }
        if (c.list2 != nullptr) {
            select(w.ComboBox2, c.list2);
        }
        w.CheckBox1->setChecked(c.checked);
        t.opened.clear();
        t.dialogs.messages.clear();
        t.dialogs.errors.clear();
        // Taken right before the click, so that only draws made by the failing preparation could
        // change it.
        const auto before = t.random.state();
        w.Button1->click();

        // A refusal is shown as a message and a bad number as an error. The same flag then picks
        // the other list, which must stay empty, so a failure shown in both ways is caught.
        const auto& shown = c.refusal ? t.dialogs.messages : t.dialogs.errors;
        ASSERT_EQ(shown.size(), 1u) << c.item << " " << c.count;
        // rfind from position 0 can match only at the very start, so this tests a prefix, and any
        // further text in the message is left open.
        EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
        EXPECT_TRUE((c.refusal ? t.dialogs.errors : t.dialogs.messages).empty());
        EXPECT_EQ(contents("Kalemtas.txt"), previous) << c.item;
        EXPECT_TRUE(t.opened.empty()) << c.item;
        EXPECT_TRUE(w.Label7->isHidden()) << c.item;
        EXPECT_EQ(t.random.state(), before) << c.item;
    }
    // No other file may remain after the failures, such as a half-written or temporary one.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"Kalemtas.txt"});
}

TEST_F(SideBySideWindow, UnwritableFileIsNamedWithItsReasonAndNotOpened) {
    // A folder where the file should be: the file cannot be replaced.
    ASSERT_TRUE(QDir().mkdir("Kalemtas.txt"));
    chooseKind(w, "Ölçüler", "Zaman");
    w.Edit1->setText("3");
    w.Button1->click();
    ASSERT_EQ(t.dialogs.errors.size(), 1u);
    const std::string& error = t.dialogs.errors[0];
    // The window works with the relative name, but the message has to give the full path, so that
    // the teacher knows which folder is meant.
    const std::string where = (std::filesystem::current_path() / "Kalemtas.txt").string();
    EXPECT_NE(error.find(where), std::string::npos) << error;
    EXPECT_NE(error.find("bu adda bir klasör var"), std::string::npos) << error;
    EXPECT_TRUE(t.opened.empty());
    EXPECT_TRUE(w.Label7->isHidden());
    // The filter lists files only, so the folder named Kalemtas.txt does not appear. An empty
    // result means the failed write left no file beside it.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList());
}

// A pipe in the file's place would hold "Ödev Hazırla" until some reader came: it is refused
// at once, as a file that cannot be written.
TEST_F(SideBySideWindow, APipeInTheFilesPlaceIsRefusedAtOnce) {
    // mkfifo returns 0 on success. Opening a pipe for writing normally waits for a reader, and
    // none exists here, so a plain open would make the click below hang.
    ASSERT_EQ(::mkfifo("Kalemtas.txt", 0600), 0);
    chooseKind(w, "Ölçüler", "Zaman");
    w.Edit1->setText("3");
    w.Button1->click();
    ASSERT_EQ(t.dialogs.errors.size(), 1u);
    const std::string& error = t.dialogs.errors[0];
    const std::string where = (std::filesystem::current_path() / "Kalemtas.txt").string();
    EXPECT_NE(error.find("\"" + where + "\" dosyası yazılamadı: "), std::string::npos) << error;
    EXPECT_NE(error.find("borunun ya da aygıtın"), std::string::npos) << error;
    EXPECT_TRUE(t.opened.empty());
    EXPECT_TRUE(w.Label7->isHidden());
    // The pipe must still be there: it may be neither deleted nor replaced by a regular file under
    // the same name.
    EXPECT_TRUE(std::filesystem::is_fifo("Kalemtas.txt"));
}

// The completion message belongs to the sheet just made: a failure after it takes it away.
TEST_F(SideBySideWindow, AFailureAfterASheetHidesTheCompletionMessage) {
    prepareBasicDivision("7");
    ASSERT_FALSE(w.Label7->isHidden());
    // Only the count changes. Choosing a kind would hide the completion message too, so the menu
    // is left alone and the failed press alone has to take the message away.
    w.Edit1->setText("7a");
    w.Button1->click();
    ASSERT_EQ(t.dialogs.errors.size(), 1u);
    EXPECT_TRUE(w.Label7->isHidden());
}

TEST_F(SideBySideWindow, HelpTopicHidesTheInputsAndKeepsTheKind) {
    chooseKind(w, "Çarpma", "Eldesiz çarpma");
    chooseHelp(w, "Programın Kullanımı");
    EXPECT_EQ(w.Label8->text(), qt("Programın Kullanımı"));
    EXPECT_FALSE(w.Label8->isHidden());
    // The long text is checked at its start, at its end and at one place in the middle, where the
    // tab after the line break is part of the layout.
    EXPECT_TRUE(w.Label1->text().startsWith(qt("       Programın İŞLEMLER menüsünden \n")));
    EXPECT_TRUE(w.Label1->text().endsWith(qt("alıştırmaların uygun biçimde dizilmesini \n"
                                             "sağlayınız.")));
    EXPECT_TRUE(w.Label1->text().contains(qt("açılacaktır.\n\tDosyadaki ödevi")));
    // Label1 and Label8 are not in this list, because they carry the topic's text and caption.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.Label2, w.Label3, w.Label4, w.Label5,
                                                           w.Label6, w.Label7, w.Edit1, w.ComboBox1,
                                                           w.ComboBox2, w.CheckBox1, w.Button1}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // The kind chosen before the help topic, 303, is still set although its inputs are hidden.
    EXPECT_EQ(w.ExerciseKind, 303);

    // Every topic shows its caption and a text of its own.
    QStringList texts;
    for (const char* topic :
         {"Program Hakkında", "Programcı Hakkında", "Sürüm Bilgileri", "Web adresleri"}) {
        chooseHelp(w, topic);
        EXPECT_EQ(w.Label8->text(), qt(topic));
        EXPECT_FALSE(w.Label1->text().isEmpty()) << topic;
        // Compared before it is added, so each text is checked against those of the topics earlier
        // in this loop. Two topics sharing one text would fail at the second.
        EXPECT_FALSE(texts.contains(w.Label1->text())) << topic;
        texts << w.Label1->text();
    }
    // "Web adresleri" is the last topic of the loop, so its text is still in the label.
    EXPECT_TRUE(w.Label1->text().contains(qt(build::WebAddress)));
}

TEST_F(SideBySideWindow, CaptionRotationDrawsFromTheSharedSource) {
    Random model;
    model.seed(1);
    // The order counts: the number drawn is used as an index, so exchanging two captions breaks
    // the match with the window even though the set stays the same.
    const QString captions[] = {qt("Kalemtas 2.02"), qt(build::PublisherLabel),
                                qt(build::AuthorLabel)};
    std::set<QString> seen;
    for (int tick = 0; tick < 30; ++tick) {
        // Calls the timer's handler directly. Waiting for 30 real ticks of 3000 ms would take 90
        // seconds.
        w.Timer1Timer();
        // RandomBelow(3) gives 0, 1 or 2. The model draws once a tick, so a window that drew more
        // or less often would soon show other captions and end in another state.
        const QString expected = captions[model.RandomBelow(3)];
        EXPECT_EQ(w.windowTitle(), expected) << tick;
        seen.insert(expected);
    }
    // Makes sure that the 30 ticks reached all three captions, so none of the comparisons above
    // was left untried.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(t.random.state(), model.state());
}

TEST_F(SideBySideWindow, AFileTheDesktopCannotOpenIsNamedForTheTeacher) {
    // Makes the context report that the desktop could not open the file. The attempt is still
    // recorded, which is why one opening is expected below.
    t.opens = false;
    prepareBasicDivision("3");
    EXPECT_EQ(t.opened.size(), 1u);
    // The sheet itself was written, so the completion message stays. The failed opening is told
    // separately, as information and not as an error.
    EXPECT_FALSE(w.Label7->isHidden());
    ASSERT_EQ(t.dialogs.messages.size(), 1u);
    const std::string where = (std::filesystem::current_path() / "Kalemtas.txt").string();
    EXPECT_NE(t.dialogs.messages[0].find("\"" + where + "\""), std::string::npos)
        << t.dialogs.messages[0];
    EXPECT_TRUE(std::filesystem::exists(where));
}

// A count no teacher means to wait for: past a second a progress box offers "İptal", and
// cancelling keeps the previous file byte for byte, with no message and nothing opened.
TEST_F(SideBySideWindow, CancellingALongPreparationKeepsThePreviousFile) {
    prepareBasicDivision("7");
    const std::string previous = contents("Kalemtas.txt");
    chooseKind(w, "Ölçüler", "Zaman");
    // Nine digits are the most the count box takes. So large a count keeps the preparation running
    // long enough for the progress box to appear.
    w.Edit1->setText(QStringLiteral("100000000"));
    t.opened.clear();
    bool sawProgress = false;
    // The click below returns only when the preparation has ended, so cancelling has to come from
    // a timer. It can fire because the preparation lets events through while it works.
    QTimer cancel;
    cancel.setInterval(50);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        auto* box = w.findChild<QProgressDialog*>(QStringLiteral("preparationProgress"));
        // The box may exist before it is shown, since a progress dialog waits for its delay.
        // Cancelling it only once visible proves that the teacher would have had a button to
        // press.
        if (box != nullptr && box->isVisible()) {
            sawProgress = true;
            box->cancel();
        }
    });
    cancel.start();
    w.Button1->click();
    cancel.stop();
    // Without this check a preparation that ended for some other reason could pass the checks
    // below without any cancelling.
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(contents("Kalemtas.txt"), previous);
    EXPECT_TRUE(t.dialogs.errors.empty());
    EXPECT_TRUE(t.dialogs.messages.empty());
    EXPECT_TRUE(t.opened.empty());
    EXPECT_TRUE(w.Label7->isHidden());
    // The cancelled sheet must leave nothing behind, so the earlier file is the only one in the
    // folder.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"Kalemtas.txt"});
}
