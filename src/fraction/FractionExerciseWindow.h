// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction exercise window: the kind, fraction-kind and column lists on the shared
// frame, their enabling rules, and the preparation that hands the lists' texts to the
// sheet. It seeds the shared random source when it is created, unless the program did at
// start-up.
#pragma once

#include "fraction/FractionExerciseSheet.h"
#include "gui/WorksheetFrame.h"

#include <vector>

class QComboBox;

class TFormKalemtasKesirAlistirma : public WorksheetFrame {
    Q_OBJECT
public:
    explicit TFormKalemtasKesirAlistirma(AppContext& context, QWidget* parent = nullptr);

    QComboBox* ComboBox1; // exercise kind
    QComboBox* ComboBox2; // fraction kind
    QComboBox* ComboBox3; // columns

    const FractionExerciseSheet& sheet() const { return sheet_; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ButtonKesirHazirlaClick();
    void ButtonKesirBakClick();
    void ButtonKesirYazdirClick();

private:
    void FormCreate();
    // The lists in the order of their rules.
    std::vector<QComboBox*> ruledLists() const;

    FractionExerciseSheet sheet_;
};
