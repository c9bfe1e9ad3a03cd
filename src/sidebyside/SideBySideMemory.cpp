// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideMemory.h"

#include "gui/ListTexts.h"
#include "gui/RememberedChoices.h"
#include "sidebyside/SideBySideWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>

#include <optional>

namespace {

QString key(const char* control) {
    return controlKey(QStringLiteral("TFormKalemtasEski"), QString::fromLatin1(control));
}

// A saved text that is not a whole number leaves number false and gives nullptr, so it is not
// looked up as code 0. A number that no kind has gives nullptr too.
const SideBySideKind* savedKind(const std::string& file) {
    const std::optional<QString> text = rememberedText(file, key("kind"));
    bool number = false;
    const int code = text ? text->toInt(&number) : 0;
    return number ? findSideBySideKind(code) : nullptr;
}

// Chooses the saved item, or nothing where nothing was chosen; false when the list cannot
// take the saved item.
bool restoreList(QComboBox* list, bool shown, const std::optional<QString>& item) {
    // A missing entry counts as a refusal and ends the restore, while a saved empty text means
    // that no item was chosen and lets the next input follow.
    if (!item) {
        return false;
    }
    if (item->isEmpty()) {
        return true;
    }
    // findText gives -1 for a text that is not among the items. A hidden list refuses any saved
    // text, whatever items it holds.
    const int index = list->findText(*item);
    if (!shown || index < 0) {
        return false;
    }
    list->setCurrentIndex(index);
    return true;
}

// Only the exact texts "true" and "false" change the box; a missing entry or another text leaves
// it as KindClick left it.
void restoreCheck(QCheckBox* check, bool shown, const std::optional<QString>& state) {
    if (shown && (state == QStringLiteral("true") || state == QStringLiteral("false"))) {
        check->setChecked(*state == QStringLiteral("true"));
    }
}

void restore(TFormKalemtasEski& window, const std::string& file) {
    const SideBySideKind* kind = savedKind(file);
    if (kind == nullptr) {
        return;
    }
    // The kind goes first, since the saved items are then searched for in the lists as they stand
    // after this call.
    window.KindClick(*kind);
    const std::optional<QString> count = rememberedText(file, key("Edit1"));
    // With countLength at 9, a saved text of ten characters is not put back, and the lists and the
    // check box are then left alone as well.
    if (!count || count->size() > countLength) {
        return;
    }
    window.Edit1->setText(*count);
    // The && stops at the first refusal: when ComboBox1 cannot take its item, neither ComboBox2
    // nor CheckBox1 is touched.
    if (restoreList(window.ComboBox1, kind->list1.shown, rememberedText(file, key("ComboBox1"))) &&
        restoreList(window.ComboBox2, kind->list2.shown, rememberedText(file, key("ComboBox2")))) {
        restoreCheck(window.CheckBox1, kind->check.shown, rememberedText(file, key("CheckBox1")));
    }
}

// Writes the kind together with its inputs, so the stored inputs belong to the stored kind. While
// no known kind is chosen, the earlier entries stay.
void save(const TFormKalemtasEski& window, const std::string& file) {
    if (findSideBySideKind(window.ExerciseKind) == nullptr) {
        return;
    }
    rememberTexts(file,
                  {
                      {key("kind"), QString::number(window.ExerciseKind)},
                      {key("Edit1"), window.Edit1->text()},
                      {key("ComboBox1"), QString::fromStdString(currentText(window.ComboBox1))},
                      {key("ComboBox2"), QString::fromStdString(currentText(window.ComboBox2))},
                      {key("CheckBox1"), window.CheckBox1->isChecked() ? QStringLiteral("true")
                                                                       : QStringLiteral("false")},
                  });
}

} // namespace

void rememberInputs(TFormKalemtasEski& window, const std::string& settingsFile) {
    restore(window, settingsFile);
    // The file name is captured by copy, because the connections outlive this call and its
    // reference parameter.
    const auto remember = [&window, settingsFile] { save(window, settingsFile); };
    // After the window's own handlers, which were connected first.
    for (QAction* item : window.MainMenu1->findChildren<QAction*>()) {
        QObject::connect(item, &QAction::triggered, &window, remember);
    }
    // textEdited, activated and clicked come only from the user's own actions, so values set by
    // code do not start a save.
    QObject::connect(window.Edit1, &QLineEdit::textEdited, &window, remember);
    QObject::connect(window.ComboBox1, &QComboBox::activated, &window, remember);
    QObject::connect(window.ComboBox2, &QComboBox::activated, &window, remember);
    QObject::connect(window.CheckBox1, &QCheckBox::clicked, &window, remember);
}
