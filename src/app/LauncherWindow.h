// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher, the program's main window: the publisher and release-date panels and the
// buttons that bring each worksheet window to the front, plus two information messages.
// Creating it runs its creation step, which may show the outdated-release reminder.
#pragma once

#include "gui/AppContext.h"
#include "sheet/SheetCodeContent.h"

#include <QWidget>

#include <functional>
#include <utility>

class QFrame;
class QLabel;
class QPushButton;

// The worksheet window that prepares a window's sheets; the windows are created after the
// launcher.
using WorksheetOf = std::function<QWidget*(SheetWindow)>;

class TFormKalemtasAna : public QWidget {
    Q_OBJECT
public:
    explicit TFormKalemtasAna(AppContext& context, QWidget* parent = nullptr);

    void setWorksheets(WorksheetOf worksheets) { worksheets_ = std::move(worksheets); }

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
    QPushButton* ButtonKodlaAc;          // "Kodla aç", inside the empty Bevel1
    QPushButton* ButtonOgretmenAnahtari; // "Öğretmen anahtarı", under it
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
    void ButtonOgretmenAnahtariClick();

protected:
    // Closing the launcher ends the program, whatever other windows are open.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void connectButtons();

    AppContext& context_;
    // Shows the worksheet window of `window`, once the windows exist.
    void showWorksheet(SheetWindow window);

    WorksheetOf worksheets_;
};

// Shows a window without making it modal; one already open comes to the front unchanged.
void bringToFront(QWidget* window);
