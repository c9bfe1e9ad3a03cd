// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnWindow.h"

#include "column/ColumnLists.h"
#include "gui/RememberedWindow.h"
#include "gui/RuledLists.h"

#include <QComboBox>
#include <QPushButton>

namespace {

WindowLayout frameOf(ColumnPage page) {
    return page == ColumnPage::Full ? fullPageColumnFrame() : halfPageColumnFrame();
}

} // namespace

// The frame has already disabled the three buttons and put today's date into Edit2; the
// templates are the sheet's and are never shown in the window itself.
ColumnWindow::ColumnWindow(ColumnPage page, AppContext& appContext, QWidget* parent)
    : WorksheetFrame(frameOf(page), appContext, parent), sheet_(page) {
    const WindowLists& rules = columnLists();
    ComboBox1 = addList(listName(rules[0]), listCaption(rules[0]), {48, 48, 145, 21}, {8, 56}, {},
                        QStringLiteral("Label1"));
    ComboBox2 = addList(listName(rules[1]), listCaption(rules[1]), {48, 72, 145, 21}, {8, 80}, {},
                        QStringLiteral("Label2"));
    openLists(rules, ruledLists());

    connect(prepareButton, &QPushButton::clicked, this, [this] { ButtonHazirlaClick(); });
    connect(lookButton, &QPushButton::clicked, this, [this] { ButtonBakClick(); });
    connect(printButton, &QPushButton::clicked, this, [this] { ButtonYazdirClick(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    attachListSheet(sheet_, ruledLists(), columnSheetCoding(page));
    rememberChoices(*this, context.settingsFile, rules, ruledLists());
}

void ColumnWindow::ComboBox1Change() {
    followChoice(columnLists(), ruledLists(), 0, *this);
}

void ColumnWindow::ComboBox2Change() {
    followChoice(columnLists(), ruledLists(), 1, *this);
}

// A failed preparation (a conversion error, the refused empty range) leaves the table
// empty, runs no header step and leaves look and print as they were.
void ColumnWindow::ButtonHazirlaClick() {
    prepareSheet();
}

// Changing ComboBox1 greys look and print, so the operation of the last preparation, which
// chooses the template, is always the one ComboBox1 shows.
void ColumnWindow::ButtonBakClick() {
    previewSheet();
}

void ColumnWindow::ButtonYazdirClick() {
    printSheet();
}

std::vector<QComboBox*> ColumnWindow::ruledLists() const {
    return {ComboBox1, ComboBox2};
}
