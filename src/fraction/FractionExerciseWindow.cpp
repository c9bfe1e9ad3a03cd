#include "fraction/FractionExerciseWindow.h"

#include "fraction/FractionExerciseDraw.h"
#include "fraction/FractionExerciseGenerators.h"
#include "gui/ListTexts.h"

#include <QComboBox>
#include <QPushButton>

TFormKalemtasKesirAlistirma::TFormKalemtasKesirAlistirma(AppContext& appContext, QWidget* parent)
    : WorksheetFrame(fractionExerciseFrame(), appContext, parent) {
    ComboBox1 =
        addList(QStringLiteral("ComboBox1"), QStringLiteral("İşlem :"), {64, 48, 120, 21}, {8, 52});
    ComboBox2 = addList(QStringLiteral("ComboBox2"), QStringLiteral("Tam/Basit"), {64, 72, 120, 21},
                        {8, 76});
    ComboBox3 = addList(QStringLiteral("ComboBox3"), QStringLiteral("Sütun :"), {64, 96, 121, 21},
                        {8, 100}, itemList(exerciseColumnTexts()));
    ComboBox3->setCurrentText(QStringLiteral("İki Sütun"));

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    attachSheet(sheet_, [this] { return selection(); });
    FormCreate();
}

// The frame has already disabled the buttons and put today's date into Edit2.
void TFormKalemtasKesirAlistirma::FormCreate() {
    context.random.SeedRandom();
    ComboBox2->setEnabled(false);
    refillList(ComboBox1, exerciseKindTexts());
}

void TFormKalemtasKesirAlistirma::ComboBox1Change() {
    const ExerciseKind* kind = exerciseKindFromText(currentText(ComboBox1));
    const bool needsFractionKind = kind == nullptr || kind->usesFractionKind;
    refillList(ComboBox2, needsFractionKind ? fractionKindTexts() : std::vector<std::string>{});
    ComboBox2->setEnabled(needsFractionKind);
    prepareButton->setEnabled(!needsFractionKind);
    setLookAndPrintEnabled(false);
}

void TFormKalemtasKesirAlistirma::ComboBox2Change() {
    prepareButton->setEnabled(true);
    setLookAndPrintEnabled(false);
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

FractionExerciseSelection TFormKalemtasKesirAlistirma::selection() const {
    return {currentText(ComboBox1), currentText(ComboBox2), currentText(ComboBox3)};
}
