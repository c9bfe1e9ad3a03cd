// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/RuledLists.h"

#include "gui/ListTexts.h"
#include "gui/WorksheetFrame.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Carries the outcome of the list rules to the combo boxes and buttons; the rules decide, and the
// code here gathers the current texts and shows the states that come back. Opening a window shows
// every list's first state, and a later choice shows only the refills that choiceMade returns.
// Lists, rules and states are matched by index, so all must be in the same order.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void show(QComboBox* list, const ListState& state) {
    refillList(list, state.items);
    if (!state.chosen.empty()) {
        // A text not among the items gives -1, which leaves the list without a choice.
        list->setCurrentIndex(list->findText(QString::fromStdString(state.chosen)));
    }
    list->setEnabled(state.enabled);
}

ListChoices choicesOf(const std::vector<QComboBox*>& lists) {
    ListChoices choices;
    for (const QComboBox* list : lists) {
        choices.push_back(currentText(list));
    }
    return choices;
}

} // namespace

QString listName(const ListRule& rule) {
    return qText(rule.control);
}

QString listCaption(const ListRule& rule) {
    return qText(rule.caption);
}

void openLists(const WindowLists& rules, const std::vector<QComboBox*>& lists) {
    const std::vector<ListState> states = openingLists(rules);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        show(lists[i], states[i]);
    }
}

void followChoice(const WindowLists& rules, const std::vector<QComboBox*>& lists,
                  std::size_t chosen, WorksheetFrame& window) {
    const ListChange change = choiceMade(rules, chosen, choicesOf(lists));
    for (const ListChange::Refill& refill : change.refills) {
        show(lists[refill.list], refill.state);
    }
    // Without a value the button stays as it is.
    if (change.prepareEnabled) {
        window.prepareButton->setEnabled(*change.prepareEnabled);
    }
    // These two are only ever disabled here, never enabled.
    if (change.disablesLookAndPrint) {
        window.lookButton->setEnabled(false);
        window.printButton->setEnabled(false);
    }
}

void chooseAsTeacher(const std::vector<QComboBox*>& lists, const ListChoices& texts) {
    for (std::size_t i = 0; i < lists.size() && i < texts.size(); ++i) {
        QComboBox* list = lists[i];
        // Looked up one list at a time, since the signal for an earlier list may have refilled
        // this one. An empty or unknown text clears the list and emits nothing.
        const int index = texts[i].empty() ? -1 : list->findText(QString::fromStdString(texts[i]));
        list->setCurrentIndex(index);
        if (index >= 0) {
            Q_EMIT list->activated(index);
        }
    }
}
