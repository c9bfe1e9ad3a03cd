// SPDX-License-Identifier: GPL-3.0-or-later
// The column arithmetic window, one implementation for the full-page (A4) and half-page
// (A5) twins: the operation and kind lists on the shared frame, their enabling rules, the
// preparation that hands the lists' texts to the sheet, and look and print, which fill a
// copy of the operation's template only then. What differs between the twins is data (frame layout
// and the sheet's page).
#pragma once

#include "column/ColumnSheet.h"
#include "gui/WorksheetFrame.h"

#include <vector>

class QComboBox;

class ColumnWindow : public WorksheetFrame {
    Q_OBJECT
public:
    ColumnWindow(ColumnPage page, AppContext& appContext, QWidget* parent = nullptr);

    QComboBox* ComboBox1; // operation
    QComboBox* ComboBox2; // kind of the operation

    const ColumnSheet& sheet() const { return sheet_; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ButtonHazirlaClick();
    void ButtonBakClick();
    void ButtonYazdirClick();

private:
    // The lists in the order of their rules.
    std::vector<QComboBox*> ruledLists() const;

    ColumnSheet sheet_;
};

// Full page, "Tam Sayfa", printed on A4.
class TFormKalemtasAltAltaTamSayfa : public ColumnWindow {
    Q_OBJECT
public:
    explicit TFormKalemtasAltAltaTamSayfa(AppContext& appContext, QWidget* parent = nullptr)
        : ColumnWindow(ColumnPage::Full, appContext, parent) {}
};

// Half page, "Yarım Sayfa", printed on A5.
class TFormKalemtasAltAlta : public ColumnWindow {
    Q_OBJECT
public:
    explicit TFormKalemtasAltAlta(AppContext& appContext, QWidget* parent = nullptr)
        : ColumnWindow(ColumnPage::Half, appContext, parent) {}
};
