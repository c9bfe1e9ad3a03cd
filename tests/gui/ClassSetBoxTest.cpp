// SPDX-License-Identifier: GPL-3.0-or-later
// The class set's box: a count typed, a list pasted, a file read into the list (or refused in
// the box itself), and Cancel.
#include "gui/ClassSetBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Box {
    ClassSetBox box{nullptr, QStringLiteral("Sınıf için hazırla"),
                    QStringLiteral("Kaç kâğıt hazırlansın? (1 - 60)")};
    template <typename Widget> Widget* child(const char* name) {
        return box.findChild<Widget*>(QString::fromLatin1(name));
    }
};

} // namespace

TEST(ClassSetBox, GivesTheCountTypedOrTheListPasted) {
    Box b;
    QTest::keyClicks(b.child<QLineEdit>("count"), QStringLiteral("25"));
    b.box.accept();
    EXPECT_FALSE(b.box.answer().classList);
    EXPECT_EQ(b.box.answer().text, "25");

    b.child<QPlainTextEdit>("classList")->setPlainText(QStringLiteral("Ayşe\nCan"));
    EXPECT_TRUE(b.child<QRadioButton>("listChoice")->isChecked());
    b.box.accept();
    EXPECT_TRUE(b.box.answer().classList);
    EXPECT_EQ(b.box.answer().text, "Ayşe\nCan");

    // Typing a count again chooses the count.
    QTest::keyClicks(b.child<QLineEdit>("count"), QStringLiteral("0"));
    b.box.accept();
    EXPECT_FALSE(b.box.answer().classList);

    b.box.reject();
    EXPECT_FALSE(b.box.answer().classList);
    EXPECT_EQ(b.box.answer().text, "");
}

TEST(ClassSetBox, ReadsAFileIntoTheListOrSaysWhyItGivesNone) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("5-A.csv"));
    std::ofstream(good.toStdString(), std::ios::binary) << "No;Ad\xFD Soyad\xFD\r\n1;Ay\xFE"
                                                           "e Y\xFDlmaz\r\n2;\xC7"
                                                           "a\xF0r\xFD \xD6zt\xFCrk\r\n";
    const QString empty = dir.filePath(QStringLiteral("bos.txt"));
    std::ofstream(empty.toStdString()) << "\n\n";
    Box b;
    QString chosen;
    b.box.chooseFile = [&](QWidget*) { return chosen; };
    auto* fromFile = b.child<QPushButton>("fromFile");
    auto* list = b.child<QPlainTextEdit>("classList");

    chosen = good;
    fromFile->click();
    EXPECT_EQ(list->toPlainText(), QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\n"));
    EXPECT_TRUE(b.child<QRadioButton>("listChoice")->isChecked());
    EXPECT_TRUE(b.child<QLabel>("fileMessage")->text().isEmpty());

    // A file that gives no list leaves the list as it was and says why, in the box.
    chosen = empty;
    fromFile->click();
    EXPECT_EQ(list->toPlainText(), QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\n"));
    EXPECT_EQ(b.child<QLabel>("fileMessage")->text(),
              QStringLiteral("Sınıf listesinde hiç ad bulunamadı."));

    // Cancelling the file box changes nothing.
    chosen.clear();
    fromFile->click();
    EXPECT_EQ(list->toPlainText(), QStringLiteral("Ayşe Yılmaz\nÇağrı Öztürk\n"));
}
