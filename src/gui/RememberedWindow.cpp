// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/RememberedWindow.h"

#include "common/RememberedLists.h"
#include "gui/ListTexts.h"
#include "gui/RememberedChoices.h"
#include "gui/RuledLists.h"
#include "gui/WorksheetFrame.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace {

// Restores a window's teacher name and list choices from the settings file, then connects the
// handlers that save each later edit. The saved texts pass through restorableChoices and are
// replayed list by list with the activated signal. What results is one ListChoices shared by all
// the list handlers, each of which updates it and writes the whole set back.
const QString teacherKey = QStringLiteral("teacher");

ListChoices savedChoices(const std::string& file, const QString& window, const WindowLists& rules) {
    ListChoices saved;
    for (const ListRule& rule : rules) {
        // A text that is missing or refused becomes an empty one, so that saved keeps one entry
        // per rule and the indexes still match.
        saved.push_back(rememberedText(file, controlKey(window, listName(rule)))
                            .value_or(QString())
                            .toStdString());
    }
    return saved;
}

// Needs at least one choice per rule, since both are read with the same index.
void saveChoices(const std::string& file, const QString& window, const WindowLists& rules,
                 const ListChoices& choices) {
    std::vector<std::pair<QString, QString>> texts;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        texts.emplace_back(controlKey(window, listName(rules[i])),
                           QString::fromStdString(choices[i]));
    }
    rememberTexts(file, texts);
}

// The window hears of the choice as it hears of a click, so its own handler does the rest.
void chooseAsTheTeacher(QComboBox* list, const std::string& item) {
    const int index = list->findText(QString::fromStdString(item));
    if (index >= 0) {
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for the user's own choices, so
        // it is emitted by hand.
        Q_EMIT list->activated(index);
    }
}

} // namespace

void rememberChoices(WorksheetFrame& window, const std::string& settingsFile,
                     const WindowLists& rules, const std::vector<QComboBox*>& lists) {
    window.Edit1->setText(rememberedText(settingsFile, teacherKey).value_or(QString()));
    // textEdited fires for typing only, so the setText above does not write the name back.
    QObject::connect(window.Edit1, &QLineEdit::textEdited, &window,
                     [settingsFile](const QString& name) {
                         rememberTexts(settingsFile, {{teacherKey, name}});
                     });

    const QString name = window.objectName();
    auto chosen = std::make_shared<ListChoices>(
        restorableChoices(rules, savedChoices(settingsFile, name, rules)));
    // Window order matters: the handlers of an earlier list may refill a later one, whose item can
    // be found only after that.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (!(*chosen)[i].empty()) {
            chooseAsTheTeacher(lists[i], (*chosen)[i]);
        }
    }
    // Connected after the replay, so that restoring saves nothing. The handlers hold rules by
    // reference, so it must outlive the window.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QComboBox* list = lists[i];
        QObject::connect(list, &QComboBox::activated, &window,
                         [settingsFile, name, &rules, chosen, list, i] {
                             *chosen = withChoice(rules, *chosen, i, currentText(list));
                             saveChoices(settingsFile, name, rules, *chosen);
                         });
    }
}
