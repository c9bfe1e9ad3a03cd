// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction operation window: the operation, kind and denominator-rule lists on the
// shared frame, their enabling rules, and the preparation that hands the lists' texts to the
// sheet. It seeds the shared random source when it is created, unless the program did at
// start-up.
#pragma once

#include "fraction/FractionOperationSheet.h"
#include "gui/WorksheetFrame.h"

#include <vector>

class QComboBox;

class TFormKalemtasKesir : public WorksheetFrame {
    Q_OBJECT
public:
    explicit TFormKalemtasKesir(AppContext& context, QWidget* parent = nullptr);

    QComboBox* ComboBox1; // operation
    QComboBox* ComboBox2; // proper fraction or mixed number
    QComboBox* ComboBox3; // denominator rule, for addition and subtraction

    const FractionOperationSheet& sheet() const { return sheet_; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ButtonKesirHazirlaClick();
    void ButtonKesirBakClick();
    void ButtonKesirYazdirClick();

private:
    void FormCreate();
    // The lists in the order of their rules.
    std::vector<QComboBox*> ruledLists() const;

    FractionOperationSheet sheet_;
};
