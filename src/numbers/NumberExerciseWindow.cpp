#include "numbers/NumberExerciseWindow.h"

#include "gui/ListTexts.h"
#include "numbers/NumberPageLayout.h"

#include <QComboBox>
#include <QPushButton>

namespace {

void select(QComboBox* list, const char* text) {
    list->setCurrentIndex(list->findText(QString::fromUtf8(text)));
}

} // namespace

TFormKalemtasSayilar::TFormKalemtasSayilar(AppContext& appContext, QWidget* parent)
    : WorksheetFrame(numberExerciseFrame(), appContext, parent) {
    ComboBox1 = addList(QStringLiteral("ComboBox1"), QStringLiteral("İşlem :"), {56, 48, 140, 21},
                        {8, 52}, itemList(kindItems()));
    ComboBox3 = addList(QStringLiteral("ComboBox3"), QStringLiteral("Basamak :"), {56, 72, 140, 21},
                        {8, 76}, itemList(digitCountItems()));
    ComboBox2 = addList(QStringLiteral("ComboBox2"), QStringLiteral("Sütun"), {56, 96, 140, 21},
                        {8, 100}, itemList(columnItems()));
    ComboBox4 = addList(QStringLiteral("ComboBox4"), QStringLiteral("Yazdırma sayısı (Kopya) :"),
                        {128, 168, 68, 21}, {8, 172}, itemList(copyItems()));
    select(ComboBox3, "3");
    select(ComboBox2, TwoColumns);
    select(ComboBox4, "1");

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(prepareButton, &QPushButton::clicked, this, [this] { ButtonHazirlaClick(); });
    connect(lookButton, &QPushButton::clicked, this, [this] { ButtonBakClick(); });
    connect(printButton, &QPushButton::clicked, this, [this] { ButtonYazdirClick(); });
}

void TFormKalemtasSayilar::ComboBox1Change() {
    sheet_.SetLeftColumnWidth(330);
    setLookAndPrintEnabled(false);
    prepareButton->setEnabled(true);
}

// Look and print keep their state: the previous sheet can still be shown.
void TFormKalemtasSayilar::ComboBox2Change() {
    prepareButton->setEnabled(true);
}

void TFormKalemtasSayilar::ButtonHazirlaClick() {
    prepareSheet(sheet_, [this] { sheet_.prepare(selection(), context.dialogs, context.random); });
}

void TFormKalemtasSayilar::ButtonBakClick() {
    previewPage(printableNumberPage(sheet_.page()));
}

// One print job per copy; the printer is never asked for copies itself, and a missing
// printer is told once for all of them.
void TFormKalemtasSayilar::ButtonYazdirClick() {
    printPage(printableNumberPage(sheet_.page()), copyCount(selection()));
}

NumberSelection TFormKalemtasSayilar::selection() const {
    return {currentText(ComboBox1), currentText(ComboBox3), currentText(ComboBox2),
            currentText(ComboBox4)};
}
