// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher, the program's main window: the publisher and release-date panels and the
// buttons that bring each worksheet window to the front, plus two information messages.
// Creating it runs its creation step, which may show the outdated-release reminder.
#pragma once

#include "gui/AppContext.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// The worksheet windows the launcher's buttons show; they are created after the launcher.
struct WorksheetWindows {
    QWidget* FormKalemtasKesirAlistirma = nullptr;
    QWidget* FormKalemtasSayilar = nullptr;
    QWidget* FormKalemtasKesir = nullptr;
    QWidget* FormKalemtasAltAlta = nullptr;
    QWidget* FormKalemtasAltAltaTamSayfa = nullptr;
    QWidget* FormKalemtasEski = nullptr;
};

class TFormKalemtasAna : public QWidget {
    Q_OBJECT
public:
    explicit TFormKalemtasAna(AppContext& context, QWidget* parent = nullptr);

    void setWorksheetWindows(const WorksheetWindows& windows) { windows_ = windows; }

    QLabel* Panel1;
    QPushButton* Button1Sinif;
    QPushButton* ButtonSayilar;
    QPushButton* ButtonKesir;
    QPushButton* ButtonKAlistirma;
    QPushButton* ButtonEski;
    QFrame* Bevel1;
    QPushButton* ButtonYeni;
    QPushButton* ButtonHakkinda;
    QPushButton* Tikla;
    QPushButton* ButtonKodlaAc; // "Kodla aç", inside the empty Bevel1
    QLabel* Panel2;

    void Button1SinifClick();
    void ButtonSayilarClick();
    void ButtonKesirClick();
    void ButtonKAlistirmaClick();
    void ButtonEskiClick();
    void ButtonYeniClick();
    void ButtonHakkindaClick();
    void TiklaClick();
    void ButtonKodlaAcClick();

protected:
    // Closing the launcher ends the program, whatever other windows are open.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void connectButtons();

    AppContext& context_;
    WorksheetWindows windows_;
};

// Shows a window without making it modal; one already open comes to the front unchanged.
void bringToFront(QWidget* window);
