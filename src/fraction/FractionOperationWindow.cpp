#include "fraction/FractionOperationWindow.h"

#include "fraction/FractionOperationLists.h"
#include "gui/ListTexts.h"

#include <QComboBox>
#include <QPushButton>

TFormKalemtasKesir::TFormKalemtasKesir(AppContext& appContext, QWidget* parent)
    : WorksheetFrame(fractionOperationFrame(), appContext, parent) {
    ComboBox1 = addList(QStringLiteral("ComboBox1"), QStringLiteral("İşlem :"), {64, 48, 120, 21},
                        {8, 52}, itemList(fractionOperationTexts()));
    ComboBox2 = addList(QStringLiteral("ComboBox2"), QStringLiteral("Tam/Basit"), {64, 72, 120, 21},
                        {8, 76});
    ComboBox3 = addList(QStringLiteral("ComboBox3"), QStringLiteral("Payda :"), {64, 96, 121, 21},
                        {8, 100});

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    attachSheet(sheet_, [this] { return selection(); });
    FormCreate();
}

// The frame has already disabled the buttons and put today's date into Edit2.
void TFormKalemtasKesir::FormCreate() {
    context.random.SeedRandom();
    ComboBox2->setEnabled(false);
    ComboBox3->setEnabled(false);
}

void TFormKalemtasKesir::ComboBox1Change() {
    refillList(ComboBox2, operandKindTexts());
    refillList(ComboBox3, {});
    ComboBox2->setEnabled(true);
    ComboBox3->setEnabled(false);
    prepareButton->setEnabled(false);
    setLookAndPrintEnabled(false);
}

void TFormKalemtasKesir::ComboBox2Change() {
    const bool needsRule = operationUsesDenominatorRule(currentText(ComboBox1));
    refillList(ComboBox3, needsRule ? denominatorRuleTexts() : std::vector<std::string>{});
    ComboBox3->setEnabled(needsRule);
    prepareButton->setEnabled(!needsRule);
    setLookAndPrintEnabled(false);
}

// Look and print keep their state: the previous sheet can still be shown.
void TFormKalemtasKesir::ComboBox3Change() {
    prepareButton->setEnabled(true);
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

FractionOperationSelection TFormKalemtasKesir::selection() const {
    return {currentText(ComboBox1), currentText(ComboBox2), currentText(ComboBox3)};
}
