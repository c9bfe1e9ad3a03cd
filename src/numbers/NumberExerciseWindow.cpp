// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberExerciseWindow.h"

#include "gui/ListTexts.h"
#include "gui/RememberedWindow.h"
#include "gui/RuledLists.h"
#include "numbers/NumberExerciseLists.h"

#include <QComboBox>
#include <QPushButton>

TFormKalemtasSayilar::TFormKalemtasSayilar(AppContext& appContext, QWidget* parent)
    : WorksheetFrame(numberExerciseFrame(), appContext, parent) {
    // Rules and boxes are paired by index, and the boxes' numbers do not follow that order:
    // rules[1] belongs to ComboBox3 and rules[2] to ComboBox2. A rule that moves must move here
    // and in ruledLists too.
    const WindowLists& rules = numberExerciseLists();
    ComboBox1 = addList(listName(rules[0]), listCaption(rules[0]), {56, 48, 140, 21}, {8, 52});
    ComboBox3 = addList(listName(rules[1]), listCaption(rules[1]), {56, 72, 140, 21}, {8, 76});
    ComboBox2 = addList(listName(rules[2]), listCaption(rules[2]), {56, 96, 140, 21}, {8, 100});
    ComboBox4 = addList(listName(rules[3]), listCaption(rules[3]), {128, 168, 68, 21}, {8, 172});
    openLists(rules, ruledLists());

    connect(prepareButton, &QPushButton::clicked, this, [this] { ButtonHazirlaClick(); });
    connect(lookButton, &QPushButton::clicked, this, [this] { ButtonBakClick(); });
    connect(printButton, &QPushButton::clicked, this, [this] { ButtonYazdirClick(); });
    // activated fires when the user picks an item, even the current one again, but not when code
    // sets the choice.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    attachListSheet(sheet_, ruledLists(), numberSheetCoding());
    setCopiesPerPrint(
        [this] { return copyCount(selectionOf<NumberSelection>(currentTexts(ruledLists()))); });
    rememberChoices(*this, context.settingsFile, rules, ruledLists());
}

void TFormKalemtasSayilar::ComboBox1Change() {
    // Picking a kind puts the left column back to 330 before the rules are applied;
    // ComboBox2Change leaves the width alone.
    sheet_.SetLeftColumnWidth(330);
    followChoice(numberExerciseLists(), ruledLists(), 0, *this);
}

// ComboBox2 is the third list from the top, below the digit count.
void TFormKalemtasSayilar::ComboBox2Change() {
    followChoice(numberExerciseLists(), ruledLists(), 2, *this);
}

void TFormKalemtasSayilar::ButtonHazirlaClick() {
    prepareSheet();
}

void TFormKalemtasSayilar::ButtonBakClick() {
    previewSheet();
}

// One print job per copy of ComboBox4, as it stands when "Yazdır" is pressed.
void TFormKalemtasSayilar::ButtonYazdirClick() {
    printSheet();
}

// Entry i must be the box of rule i, since followChoice is given a bare index. The pointers are
// set by the addList calls, so call this only after them.
std::vector<QComboBox*> TFormKalemtasSayilar::ruledLists() const {
    return {ComboBox1, ComboBox3, ComboBox2, ComboBox4};
}
