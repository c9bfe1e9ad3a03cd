#include "column/ColumnWindow.h"

#include "column/ColumnKinds.h"
#include "gui/ListTexts.h"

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
    ComboBox1 = addList(QStringLiteral("ComboBox1"), QStringLiteral("İşlem :"), {48, 48, 145, 21},
                        {8, 56}, itemList(columnOperationTexts()), QStringLiteral("Label1"));
    ComboBox2 = addList(QStringLiteral("ComboBox2"), QStringLiteral("Özellik :"), {48, 72, 145, 21},
                        {8, 80}, {}, QStringLiteral("Label2"));

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    attachSheet(sheet_, [this] { return selection(); });
}

void ColumnWindow::ComboBox1Change() {
    refillList(ComboBox2, columnKindTexts(currentText(ComboBox1)));
    setLookAndPrintEnabled(false);
    prepareButton->setEnabled(false);
}

// Look and print keep their state: the previous sheet can still be shown.
void ColumnWindow::ComboBox2Change() {
    prepareButton->setEnabled(true);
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

ColumnSelection ColumnWindow::selection() const {
    return {currentText(ComboBox1), currentText(ComboBox2)};
}
