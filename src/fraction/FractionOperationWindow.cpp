// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationWindow.h"

#include "fraction/FractionOperationLists.h"
#include "gui/RememberedWindow.h"
#include "gui/RuledLists.h"

#include <QComboBox>
#include <QPushButton>

// Builds the window's three lists and ties its controls to the shared frame and the sheet. A
// choice in a list goes through the common list rules, which decide what the later lists offer,
// while the buttons pass straight to the frame's prepare, preview and print steps. The lists must
// exist before they are gathered for the sheet, the opening rules and the remembered choices.
TFormKalemtasKesir::TFormKalemtasKesir(AppContext& appContext, QWidget* parent)
    : WorksheetFrame(fractionOperationFrame(), appContext, parent) {
    const WindowLists& rules = fractionOperationLists();
    ComboBox1 = addList(listName(rules[0]), listCaption(rules[0]), {64, 48, 120, 21}, {8, 52});
    ComboBox2 = addList(listName(rules[1]), listCaption(rules[1]), {64, 72, 120, 21}, {8, 76});
    ComboBox3 = addList(listName(rules[2]), listCaption(rules[2]), {64, 96, 121, 21}, {8, 100});

    connect(prepareButton, &QPushButton::clicked, this, [this] { ButtonKesirHazirlaClick(); });
    connect(lookButton, &QPushButton::clicked, this, [this] { ButtonKesirBakClick(); });
    connect(printButton, &QPushButton::clicked, this, [this] { ButtonKesirYazdirClick(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    attachListSheet(sheet_, ruledLists(), fractionOperationSheetCoding());
    FormCreate();
    rememberChoices(*this, context.settingsFile, rules, ruledLists());
}

// The frame has already disabled the buttons and put today's date into Edit2; the lists
// open as their rules say, with the kind and denominator lists greyed.
void TFormKalemtasKesir::FormCreate() {
    // A source already seeded at start-up is left alone; seeding again here would discard that
    // sequence.
    if (!context.seededAtStartUp) {
        context.random.SeedRandom();
    }
    openLists(fractionOperationLists(), ruledLists());
}

void TFormKalemtasKesir::ComboBox1Change() {
    // The number is the list's place both in the rules and in ruledLists, counted from 0.
    followChoice(fractionOperationLists(), ruledLists(), 0, *this);
}

void TFormKalemtasKesir::ComboBox2Change() {
    followChoice(fractionOperationLists(), ruledLists(), 1, *this);
}

void TFormKalemtasKesir::ComboBox3Change() {
    followChoice(fractionOperationLists(), ruledLists(), 2, *this);
}

void TFormKalemtasKesir::ButtonKesirHazirlaClick() {
    prepareSheet();
}

void TFormKalemtasKesir::ButtonKesirBakClick() {
    previewSheet();
}

void TFormKalemtasKesir::ButtonKesirYazdirClick() {
    printSheet();
}

std::vector<QComboBox*> TFormKalemtasKesir::ruledLists() const {
    // The order must match fractionOperationLists, since followChoice is given places that count
    // in both. The pointers are set in the constructor, so this may be called only after the lists
    // are added.
    return {ComboBox1, ComboBox2, ComboBox3};
}
