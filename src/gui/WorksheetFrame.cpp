// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WorksheetFrame.h"

#include "common/GuardedPreparation.h"
#include "gui/AppFont.h"
#include "gui/ClassSet.h"
#include "gui/CodedPages.h"
#include "gui/DropDownList.h"
#include "gui/Keyboard.h"
#include "gui/Panels.h"
#include "gui/PreparationProgress.h"
#include "gui/RuledLists.h"
#include "gui/WindowChrome.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// A caption keeps the windows' font at its own size, never stretched or made smaller: at
// 11 px either draws the dots of Ö and İ so light that they merge into the letter. Where it
// would come closer to its control than a little air, its spaces narrow by a pixel or two;
// where that is not enough, the caption moves left, down to the window's margin, and the
// control gives up the rest of the room from its left edge.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  QRect& control) {
    constexpr int air = 3;
    constexpr int margin = 2;
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    const auto fits = [&](const QFont& font) {
        return at.x() + QFontMetrics(font).horizontalAdvance(text) + air <= control.left();
    };
    QFont font = parent->font();
    for (const int wordSpacing : {-1, -2}) {
        QFont closer = parent->font();
        closer.setWordSpacing(wordSpacing);
        if (!fits(font) && fits(closer)) {
            font = closer;
        }
    }
    label->setFont(font);
    label->adjustSize();
    const int wanting = at.x() + QFontMetrics(font).horizontalAdvance(text) + air - control.left();
    if (wanting > 0) {
        const int moved = std::min(wanting, at.x() - margin);
        at.rx() -= moved;
        control.setLeft(control.left() + wanting - moved);
    }
    label->move(at);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& box) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(box);
    button->setEnabled(false);
    pressWithEnter(button);
    return button;
}

} // namespace

WorksheetFrame::WorksheetFrame(const WindowLayout& layout, AppContext& appContext, QWidget* parent)
    : QWidget(parent, fixedWindowFlags()), context(appContext) {
    setObjectName(layout.className);
    setWindowTitle(layout.caption);
    fixSizeAndCentre(*this, layout.clientSize);
    setFont(applicationFont());

    Panel1 = makePublisherPanel(this, layout.panel1);
    Panel2 = makePanel(this, "Panel2", layout.releaseText, layout.panel2);

    QRect edit1 = layout.edit1;
    QRect edit2 = layout.edit2;
    teacherLabel =
        makeLabel(this, layout.teacherLabelName, layout.teacherLabel, layout.teacherLabelAt, edit1);
    dateLabel =
        makeLabel(this, layout.dateLabelName, QStringLiteral("Tarih"), layout.dateLabelAt, edit2);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(edit1);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setGeometry(edit2);
    Edit2->setText(QString::fromStdString(::dateText(context.today())));

    const QString prefix =
        layout.fractionButtons ? QStringLiteral("ButtonKesir") : QStringLiteral("Button");
    prepareButton =
        makeButton(this, prefix + "Hazirla", QStringLiteral("Yeni Hazırla"), layout.prepareButton);
    lookButton = makeButton(this, prefix + "Bak", QStringLiteral("Bak"), layout.lookButton);
    printButton = makeButton(this, prefix + "Yazdir", QStringLiteral("Yazdır"), layout.printButton);
    if (layout.fractionButtons) {
        printButton->setToolTip(QStringLiteral("Yazdırırken yarım kağıt kullanınız."));
    }
}

QComboBox* WorksheetFrame::addList(const QString& name, const QString& labelText, const QRect& box,
                                   const QPoint& labelAt, const QStringList& items,
                                   const QString& labelName) {
    QRect room = box;
    makeLabel(this, labelName, labelText, labelAt, room);
    auto* list = new DropDownList(this);
    list->setObjectName(name);
    list->setGeometry(room);
    list->addItems(items);
    list->setCurrentIndex(-1);
    // The frame's edits and buttons were made before the window's lists, which stand above
    // them.
    orderTabsTopToBottom(this);
    return list;
}

// The sheet draws from a copy of the one source, which then takes the copy's state: the
// side-by-side caption timer, which may tick while a question box is open, so never draws
// between the state the code records and the sheet's own draws.
void WorksheetFrame::prepareSheet() {
    Random sheetRandom;
    sheetRandom.restore(context.random.state());
    prepareGuardedWith([&](const SheetHeaderTexts& texts) {
        session_->prepare(context.dialogs, sheetRandom, texts);
    });
    context.random.restore(sheetRandom.state());
}

bool WorksheetFrame::prepareGuardedWith(
    const std::function<void(const SheetHeaderTexts&)>& prepare) {
    if (!prepareGuarded(context.dialogs, [&] { prepare(header()); })) {
        return false;
    }
    setLookAndPrintEnabled(true);
    return true;
}

void WorksheetFrame::previewSheet() {
    report::SheetPreview preview = codedPreview({session_->pages(), session_->keyPages()},
                                                session_->code(), session_->keyCode());
    if (session_->prepared()) {
        preview.prepareClassSet = [this] { prepareClassSet(); };
    }
    preview.openByCode = context.openByCode;
    context.output.PreviewPrepared(std::move(preview));
}

// One print job per copy; the printer is never asked for copies itself, and it is found, or
// found missing, once for all the copies.
void WorksheetFrame::printSheet() {
    context.output.PrintPages(pagesToPrint(session_->pages(), session_->code()), copies_());
}

void WorksheetFrame::prepareClassSet() {
    if (!session_->prepared()) {
        return;
    }
    const std::optional<ClassSetRequest> request = askClassSet(context.dialogs);
    if (!request) {
        return;
    }
    std::vector<PreparedSheet> sheets;
    // Past a second a box shows how far the set is and offers "İptal".
    PreparationProgress progress(this, QStringLiteral("Kâğıtlar hazırlanıyor…"));
    if (!prepareGuarded(context.dialogs, [&] {
            sheets = classSetOf(*session_, *request, context.random, header(),
                                [&progress](int done, int total) { progress.report(done, total); });
        })) {
        return;
    }
    report::SheetPreview preview = classSetPreview(std::move(sheets));
    openAsRemembered(preview);
    context.output.PreviewPrepared(std::move(preview));
}

void WorksheetFrame::openSheetCode(const SheetCodeContent& content) {
    if (!codeChoices_) {
        return;
    }
    chooseAsTeacher(lists_, codeChoices_(content));
    if (prepareGuardedWith(
            [&](const SheetHeaderTexts& texts) { session_->openCode(content, texts); })) {
        previewSheet();
    }
}

const std::string& WorksheetFrame::sheetCode() const {
    static const std::string none;
    return session_ ? session_->code() : none;
}

SheetHeaderTexts WorksheetFrame::header() const {
    return {.teacher = teacherText(), .date = dateText()};
}

void WorksheetFrame::setLookAndPrintEnabled(bool enabled) {
    lookButton->setEnabled(enabled);
    printButton->setEnabled(enabled);
}

std::string WorksheetFrame::teacherText() const {
    return Edit1->text().toStdString();
}

std::string WorksheetFrame::dateText() const {
    return Edit2->text().toStdString();
}
