// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseWindow.h"

#include "fraction/FractionExerciseLists.h"
#include "gui/RememberedWindow.h"
#include "gui/RuledLists.h"

#include <QComboBox>
#include <QPushButton>

// Wires the three lists and the three buttons to the shared worksheet frame, which does the
// preparing, previewing and printing. The constructor creates the lists from their rules, connects
// the signals, attaches the sheet with its coding, opens the lists and only then restores the
// remembered choices. The handlers merely pass on to the frame or to the list rules, and
// ruledLists gives them the combo boxes in rule order.
TFormKalemtasKesirAlistirma::TFormKalemtasKesirAlistirma(AppContext& appContext, QWidget* parent)
    : WorksheetFrame(fractionExerciseFrame(), appContext, parent) {
    const WindowLists& rules = fractionExerciseLists();
    ComboBox1 = addList(listName(rules[0]), listCaption(rules[0]), {64, 48, 120, 21}, {8, 52});
    ComboBox2 = addList(listName(rules[1]), listCaption(rules[1]), {64, 72, 120, 21}, {8, 76});
    ComboBox3 = addList(listName(rules[2]), listCaption(rules[2]), {64, 96, 121, 21}, {8, 100});

    connect(prepareButton, &QPushButton::clicked, this, [this] { ButtonKesirHazirlaClick(); });
    connect(lookButton, &QPushButton::clicked, this, [this] { ButtonKesirBakClick(); });
    connect(printButton, &QPushButton::clicked, this, [this] { ButtonKesirYazdirClick(); });
    // The activated signal comes from a choice by the user and not from a change made by code, so
    // filling or restoring the lists does not run these handlers.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    // Hands over the sheet, the lists and the coding together; the lists must already exist,
    // because ruledLists returns their pointers.
    attachListSheet(sheet_, ruledLists(), fractionExerciseSheetCoding());
    FormCreate();
    // Comes after FormCreate, since a remembered text can only be selected in a list that already
    // has its items.
    rememberChoices(*this, context.settingsFile, rules, ruledLists());
}

// The frame has already disabled the buttons and put today's date into Edit2; the lists
// open as their rules say: the kinds filled, the fraction kinds greyed, "İki Sütun" chosen.
void TFormKalemtasKesirAlistirma::FormCreate() {
    // Seeding again would throw away the state that the program set at start-up, and with it a
    // repeatable sequence of draws.
    if (!context.seededAtStartUp) {
        context.random.SeedRandom();
    }
    openLists(fractionExerciseLists(), ruledLists());
}

void TFormKalemtasKesirAlistirma::ComboBox1Change() {
    // The 0 is this list's place in the rules and in ruledLists; ComboBox2 passes 1. ComboBox3 has
    // no handler, as a new column count takes effect at the next preparation.
    followChoice(fractionExerciseLists(), ruledLists(), 0, *this);
}

void TFormKalemtasKesirAlistirma::ComboBox2Change() {
    followChoice(fractionExerciseLists(), ruledLists(), 1, *this);
}

void TFormKalemtasKesirAlistirma::ButtonKesirHazirlaClick() {
    prepareSheet();
}

void TFormKalemtasKesirAlistirma::ButtonKesirBakClick() {
    previewSheet();
}

void TFormKalemtasKesirAlistirma::ButtonKesirYazdirClick() {
    printSheet();
}

// The order must match fractionExerciseLists, because the rules and the combo boxes are paired by
// position.
std::vector<QComboBox*> TFormKalemtasKesirAlistirma::ruledLists() const {
    return {ComboBox1, ComboBox2, ComboBox3};
}
