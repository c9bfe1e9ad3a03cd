// SPDX-License-Identifier: GPL-3.0-or-later
// The number exercise window: the kind, digit-count, column and copy lists on the shared
// frame, their enabling rules, the preparation that hands the lists' texts to the sheet,
// the preview, and printing one job per copy.
#pragma once

#include "gui/WorksheetFrame.h"
#include "numbers/NumberSheet.h"

#include <vector>

class QComboBox;

class TFormKalemtasSayilar : public WorksheetFrame {
    Q_OBJECT
public:
    explicit TFormKalemtasSayilar(AppContext& context, QWidget* parent = nullptr);

    QComboBox* ComboBox1; // kind
    QComboBox* ComboBox3; // digit count
    QComboBox* ComboBox2; // one or two columns
    QComboBox* ComboBox4; // copies

    const NumberSheet& sheet() const { return sheet_; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ButtonHazirlaClick();
    void ButtonBakClick();
    void ButtonYazdirClick();

private:
    // The lists in the order of their rules.
    std::vector<QComboBox*> ruledLists() const;

    NumberSheet sheet_;
};
