// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideWindow.h"

#include "BuildInfo.h"
#include "common/GuardedPreparation.h"
#include "gui/AppFont.h"
#include "gui/DropDownList.h"
#include "gui/Keyboard.h"
#include "gui/ListTexts.h"
#include "gui/PreparationProgress.h"
#include "gui/RuledLists.h"
#include "gui/WindowChrome.h"
#include "sidebyside/CaptionRotation.h"
#include "sidebyside/PaperMenu.h"
#include "sidebyside/SideBySideMemory.h"
#include "sidebyside/SideBySideSheetCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <filesystem>

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QPoint& at,
                  const char* color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
    label->move(at);
    label->adjustSize();
    return label;
}

QComboBox* makeList(QWidget* parent, const char* name, const QRect& box) {
    auto* list = new DropDownList(parent);
    list->setObjectName(name);
    list->setMaxVisibleItems(9);
    list->setGeometry(box);
    return list;
}

// Shows or hides a list with its label, empties it and fills it with the kind's items.
void setUpList(QComboBox* list, QLabel* label, const SideBySideInput& input) {
    list->setVisible(input.shown);
    label->setVisible(input.shown);
    refillList(list, input.items);
}

} // namespace

TFormKalemtasEski::TFormKalemtasEski(AppContext& appContext, QWidget* parent)
    : QWidget(parent, fixedWindowFlags()), context_(appContext),
      captions_(appContext.captions != nullptr ? appContext.captions
                                               : new CaptionRotation(appContext.random, this)) {
    setObjectName(QStringLiteral("TFormKalemtasEski"));
    setWindowTitle(QString::fromUtf8(build::AuthorLabel));
    Timer1 = captions_->timer();
    setFont(applicationFont());
    buildControls();
    buildMenu();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(clientArea);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    fixSizeAndCentre(*this, size());

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    FormCreate();
    captions_->showOn(this);
    rememberInputs(*this, context_.settingsFile);
}

void TFormKalemtasEski::buildControls() {
    clientArea = new QWidget(this);
    clientArea->setFixedSize(228, 356);
    QWidget* c = clientArea;
    Label8 = makeLabel(c, "Label8", QStringLiteral("Açıklama:"), {8, 0}, "red");
    QFont underlined = Label8->font();
    underlined.setUnderline(true);
    Label8->setFont(underlined);
    Label1 = makeLabel(c, "Label1", {}, {8, 16}, "navy");
    // The instruction sizes itself to its text, as the other labels do: the designed width of
    // 191 pixels would cut off its closing "!" in this font.
    Label2 = makeLabel(c, "Label2", QStringLiteral("Aşağıdaki boşlukları eksiksiz doldurunuz!"),
                       {8, 104}, "red");
    Edit1 = new QLineEdit(QStringLiteral("0"), c);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 136, 65, 21);
    Edit1->setMaxLength(countLength);
    Label3 = makeLabel(c, "Label3", QStringLiteral("Alıştırma sayısı"), {80, 136}, "navy");
    ComboBox1 = makeList(c, "ComboBox1", {8, 168, 65, 21});
    Label4 = makeLabel(c, "Label4", {}, {80, 168}, "navy");
    ComboBox2 = makeList(c, "ComboBox2", {8, 200, 65, 21});
    Label5 = makeLabel(c, "Label5", {}, {80, 200}, "navy");
    CheckBox1 = new QCheckBox(c);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(56, 224, 17, 33);
    Label6 = makeLabel(c, "Label6", {}, {80, 232}, "navy");
    Label7 = makeLabel(c, "Label7", {}, {24, 256}, "red");
    Button1 = new QPushButton(QStringLiteral("Ödev Hazırla >>"), c);
    Button1->setObjectName("Button1");
    Button1->setGeometry(64, 304, 97, 25);
    Button1->setDefault(true);
    QPalette red = Button1->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    Button1->setPalette(red);
    orderTabsTopToBottom(this);
}

void TFormKalemtasEski::buildMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    QMenu* exercises = MainMenu1->addMenu(QStringLiteral("&İşlemler"));
    // The underlined İ is Alt+Shift+I on a Turkish keyboard and missing on most others, so
    // Alt+I opens the menu as well.
    auto* openExercises = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_I), this);
    connect(openExercises, &QShortcut::activated, this,
            [this, exercises] { MainMenu1->setActiveAction(exercises->menuAction()); });
    for (std::string_view group : sideBySideGroups()) {
        QMenu* groupMenu = exercises->addMenu(qt(group));
        for (const SideBySideKind& kind : sideBySideKinds()) {
            if (kind.group != group) {
                continue;
            }
            QAction* item = groupMenu->addAction(qt(kind.item));
            // The item is named as its handler is, without "Click".
            std::string_view name = kind.handler.substr(0, kind.handler.size() - 5);
            item->setObjectName(qt(name));
            connect(item, &QAction::triggered, this, [this, &kind] { KindClick(kind); });
        }
    }
    paperMenu = new PaperMenu(MainMenu1, context_, this);
    QMenu* help = MainMenu1->addMenu(QStringLiteral("&Yardım"));
    const auto& topics = sideBySideHelpTopics();
    void (TFormKalemtasEski::*const handlers[])() = {
        &TFormKalemtasEski::Programnkullanm1Click, &TFormKalemtasEski::ProgramHakknda1Click,
        &TFormKalemtasEski::ProgramcHakknda1Click, &TFormKalemtasEski::SrmTarihi1Click,
        &TFormKalemtasEski::Webadresleri1Click};
    for (std::size_t i = 0; i < topics.size(); ++i) {
        QAction* item = help->addAction(qt(topics[i].caption));
        item->setObjectName(qt(topics[i].item));
        connect(item, &QAction::triggered, this, handlers[i]);
    }
}

// Button1 is the window's default button, as in a dialog: Enter that the focused input does
// not use itself prepares, from the count box, either list or the check box alike.
void TFormKalemtasEski::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !Button1->isHidden() && Button1->isEnabled()) {
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormKalemtasEski::FormCreate() {
    setLabelText(Label1, sideBySideStartUpText());
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Label7, Label8,
                                         Edit1, ComboBox1, ComboBox2, CheckBox1, Button1}) {
        control->hide();
    }
}

void TFormKalemtasEski::KindClick(const SideBySideKind& kind) {
    Label1->show();
    Label2->show();
    Label7->hide();
    Label8->show();
    setLabelText(Label8, "Açıklama");
    Button1->show();
    Label3->show();
    Edit1->show();
    Edit1->clear();
    setUpList(ComboBox1, Label4, kind.list1);
    setUpList(ComboBox2, Label5, kind.list2);
    CheckBox1->setVisible(kind.check.shown);
    Label6->setVisible(kind.check.shown);
    CheckBox1->setChecked(false);
    setLabelText(Label1, kind.explanation);
    setLabelText(Label4, kind.list1.caption);
    setLabelText(Label5, kind.list2.caption);
    setLabelText(Label6, kind.check.caption);
    ExerciseKind = kind.code;
}

void TFormKalemtasEski::Button1Click() {
    const SideBySideKind* kind = findSideBySideKind(ExerciseKind);
    if (kind == nullptr) {
        return;
    }
    // The whole path, so that a failure tells the teacher which folder it is in.
    const std::string path = std::filesystem::absolute(textSheetFileName).string();
    PreparationProgress progress(this, QStringLiteral("Ödev hazırlanıyor…"));
    // The lines are kept for the paper only as far as a sheet of pages can hold them.
    std::vector<std::string> lines;
    int count = 0;
    const TextFileWriting writing{
        .encoding = paperMenu->encoding(),
        .progress = [&progress](int done, int total) { progress.report(done, total); },
        .alsoTo =
            [&lines](const std::string& line) {
                if (lines.size() <= static_cast<std::size_t>(text_sheet::largestPrintableCount)) {
                    lines.push_back(line);
                }
            },
    };
    // The sheet draws from a copy of the one source, which then takes the copy's state: the
    // caption timer, which ticks while the progress box is up, so never draws between the
    // state that the sheet code records and the sheet's own draws.
    const SideBySideSelection selection{ExerciseKind, inputs()};
    const std::uint64_t stateBefore = context_.random.state();
    Random sheetRandom;
    sheetRandom.restore(stateBefore);
    const bool written = prepareGuarded(context_.dialogs, [&] {
        count = writeSideBySideSheet(*kind, selection.inputs, sheetRandom, path, writing);
    });
    context_.random.restore(sheetRandom.state());
    if (!written) {
        // The message of an earlier sheet would read as if this one were made.
        Label7->hide();
        return;
    }
    paperMenu->setSheet(selection, stateBefore, count, std::move(lines),
                        dateText(context_.today()));
    setLabelText(Label7, sideBySideCompletionText);
    Label7->show();
    if (!context_.openFile(textSheetFileName)) {
        context_.dialogs.ShowMessage(notOpenedText(textSheetFileName));
    }
}

void TFormKalemtasEski::openSheetCode(const SheetCodeContent& content) {
    const SideBySideFromCode decoded = sideBySideFromCode(content);
    const SideBySideKind* kind = findSideBySideKind(decoded.kindCode);
    if (kind == nullptr) {
        return;
    }
    // The kind from its menu item and the inputs as the teacher would set them, so that the
    // window remembers them as its last choices.
    std::string_view handler = kind->handler;
    handler.remove_suffix(std::string_view("Click").size());
    if (auto* item = MainMenu1->findChild<QAction*>(qt(handler))) {
        item->trigger();
    } else {
        KindClick(*kind);
    }
    Edit1->setText(QString::fromStdString(decoded.inputs.count));
    chooseAsTeacher({ComboBox1, ComboBox2}, {decoded.inputs.list1, decoded.inputs.list2});
    CheckBox1->setChecked(decoded.inputs.checked);
    Q_EMIT Edit1->textEdited(Edit1->text());
    paperMenu->openCoded(content, dateText(context_.today()));
}

void TFormKalemtasEski::Programnkullanm1Click() {
    showHelp(sideBySideHelpTopics()[0]);
}

void TFormKalemtasEski::ProgramHakknda1Click() {
    showHelp(sideBySideHelpTopics()[1]);
}

void TFormKalemtasEski::ProgramcHakknda1Click() {
    showHelp(sideBySideHelpTopics()[2]);
}

void TFormKalemtasEski::SrmTarihi1Click() {
    showHelp(sideBySideHelpTopics()[3]);
}

void TFormKalemtasEski::Webadresleri1Click() {
    showHelp(sideBySideHelpTopics()[4]);
}

void TFormKalemtasEski::Timer1Timer() {
    captions_->turn();
}

void TFormKalemtasEski::showHelp(const HelpTopic& topic) {
    setLabelText(Label1, topic.text);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label2, Label3, Label4, Label5, Label6, Label7}) {
        control->hide();
    }
    Label8->show();
    setLabelText(Label8, topic.caption);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Edit1, ComboBox1, ComboBox2, CheckBox1, Button1}) {
        control->hide();
    }
}

// Labels size themselves to their text, as the window's labels do.
void TFormKalemtasEski::setLabelText(QLabel* label, std::string_view text) {
    label->setText(qt(text));
    if (label == Label1) {
        // The explanations were broken into lines for a narrower font: their longest lines
        // are set closer or smaller to stay inside the window.
        label->setFont(fittedFont(font(), label->text(), clientArea->width() - label->x()));
    }
    label->adjustSize();
}

SideBySideInputs TFormKalemtasEski::inputs() const {
    return {Edit1->text().toStdString(), currentText(ComboBox1), currentText(ComboBox2),
            CheckBox1->isChecked()};
}
