// SPDX-License-Identifier: GPL-3.0-or-later
// The dots and cedillas of Turkish capitals (Ö Ü İ Ğ Ç Ş) stay visible in every caption and
// every chosen list item of the five printable windows and the side-by-side window, also
// where a text is fitted into little room. A mark shows as ink that the same text with the
// plain letter (O U I G C S) does not have, drawn by the same widget.
#include "app/KalemtasWindows.h"
#include "gui/DropDownList.h"
#include "support/TestContext.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

const QString marked = QStringLiteral("ÖÜİĞÇŞ");
const QString plain = QStringLiteral("OUIGCS");

bool hasMarkedCapital(const QString& text) {
    for (const QChar letter : marked) {
        if (text.contains(letter)) {
            return true;
        }
    }
    return false;
}

// How dark the marks are at their darkest: how much darker than the picture without them,
// where that picture has no ink (a letter drawn a pixel off does not count).
int markDarkness(const QImage& withMarks, const QImage& withoutMarks) {
    constexpr int blank = 200; // lighter than this is ground, not ink
    const int width = std::min(withMarks.width(), withoutMarks.width());
    const int height = std::min(withMarks.height(), withoutMarks.height());
    int darkest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int plainGrey = qGray(withoutMarks.pixel(x, y));
            if (plainGrey >= blank) {
                darkest = std::max(darkest, plainGrey - qGray(withMarks.pixel(x, y)));
            }
        }
    }
    return darkest;
}

// The darkness of one letter's marks: the picture of text, and of text with that letter
// plain.
int markDarknessOf(QWidget* widget, const QString& text, const QString& unmarked,
                   const std::function<void(const QString&)>& show) {
    show(text);
    const QImage withMarks = widget->grab().toImage();
    show(unmarked);
    const QImage withoutMarks = widget->grab().toImage();
    show(text);
    return markDarkness(withMarks, withoutMarks);
}

// For each marked capital of the text, the widget shows the mark nearly as dark as the font
// it shows the text in draws it, unstretched, in a caption with room to spare (a stretched
// font draws the dots of Ö and İ so light that they merge into the letter; a caption too
// low or too narrow cuts them). show puts a text into the widget.
void expectEveryMark(QWidget* widget, const QString& text, QFont shownFont,
                     const std::function<void(const QString&)>& show, const std::string& where) {
    QLabel roomy(text);
    shownFont.setStretch(QFont::Unstretched);
    roomy.setFont(shownFont);
    roomy.setStyleSheet(widget->styleSheet()); // the caption's colour
    roomy.setFixedSize(roomy.sizeHint() + QSize(20, 20));
    const auto showRoomy = [&roomy](const QString& shown) { roomy.setText(shown); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype which = marked.indexOf(text[i]);
        if (which < 0) {
            continue;
        }
        QString unmarked = text;
        unmarked[i] = plain[which];
        const int expected = markDarknessOf(&roomy, text, unmarked, showRoomy);
        EXPECT_GT(expected, 100) << QString(text[i]).toStdString();
        const int shown = markDarknessOf(widget, text, unmarked, show);
        EXPECT_GE(shown * 4, expected * 3)
            << where << ": the mark of " << QString(text[i]).toStdString() << " in \""
            << text.toStdString() << "\"";
    }
}

void expectCaptionMarks(QWidget* window, const std::string& state) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(window) || !hasMarkedCapital(text)) {
            continue;
        }
        expectEveryMark(
            label, text, label->font(), [label](const QString& shown) { label->setText(shown); },
            state + " " + label->objectName().toStdString());
    }
}

void expectItemMarks(QComboBox* list, const std::string& where) {
    const int index = list->currentIndex();
    if (index < 0 || !list->isVisible() || !hasMarkedCapital(list->currentText())) {
        return;
    }
    const auto* dropDown = dynamic_cast<const DropDownList*>(list);
    ASSERT_NE(dropDown, nullptr) << where;
    expectEveryMark(
        list, list->currentText(), dropDown->shownFont(),
        [list, index](const QString& shown) { list->setItemText(index, shown); },
        where + " " + list->objectName().toStdString());
}

// Chooses every item of every enabled list from lists[from] on, as a teacher would, each
// choice refilling the lists after it, and checks the chosen items after every choice.
void chooseEveryItem(const QList<QComboBox*>& lists, qsizetype from, const std::string& where,
                     std::set<std::string>& seen) {
    if (from == lists.size()) {
        return;
    }
    QComboBox* list = lists[from];
    for (int i = 0; list->isEnabled() && i < list->count(); ++i) {
        list->setCurrentIndex(i);
        Q_EMIT list->activated(i);
        const std::string key =
            list->objectName().toStdString() + list->currentText().toStdString();
        if (seen.insert(key).second) {
            expectItemMarks(list, where);
        }
        chooseEveryItem(lists, from + 1, where, seen);
    }
    if (!list->isEnabled() || list->count() == 0) {
        chooseEveryItem(lists, from + 1, where, seen);
    }
}

class TurkishMarks : public ::testing::Test {
protected:
    TestContext t;
    KalemtasWindows windows = createKalemtasWindows(t.context);
};

TEST_F(TurkishMarks, StayInTheCaptionsAndItemsOfThePrintableWindows) {
    for (QWidget* window :
         {windows.FormKalemtasAltAlta.get(), windows.FormKalemtasAltAltaTamSayfa.get(),
          windows.FormKalemtasKesir.get(), windows.FormKalemtasKesirAlistirma.get(),
          windows.FormKalemtasSayilar.get()}) {
        window->show();
        const std::string name = window->objectName().toStdString();
        expectCaptionMarks(window, name);
        std::set<std::string> seen;
        chooseEveryItem(window->findChildren<QComboBox*>(), 0, name, seen);
        window->hide();
    }
}

TEST_F(TurkishMarks, StayInTheSideBySideWindowForEveryKind) {
    QWidget* window = windows.FormKalemtasEski.get();
    window->show();
    expectCaptionMarks(window, "start");
    QList<QAction*> kinds;
    for (QAction* top : window->findChild<QMenuBar*>()->actions()) {
        for (QAction* item : top->menu()->actions()) {
            if (item->menu() == nullptr) {
                kinds << item;
            } else {
                kinds << item->menu()->actions();
            }
        }
    }
    ASSERT_FALSE(kinds.isEmpty());
    for (QAction* kind : kinds) {
        kind->trigger();
        const std::string state = kind->text().toStdString();
        expectCaptionMarks(window, state);
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            for (int i = 0; list->isVisibleTo(window) && i < list->count(); ++i) {
                list->setCurrentIndex(i);
                expectItemMarks(list, state);
            }
        }
    }
}

} // namespace
