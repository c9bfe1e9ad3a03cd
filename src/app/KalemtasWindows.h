// SPDX-License-Identifier: GPL-3.0-or-later
// The seven windows of a run, created together at start-up in a fixed order: the launcher
// first, so that its reminder comes before any other window exists and it is the main
// window, then the worksheet windows in the order of app/AppWindows (the two fraction windows
// seed the random source). All live until the program ends; closing a worksheet window only
// hides it, closing the launcher ends the program.
#pragma once

#include "app/LauncherWindow.h"
#include "gui/AppContext.h"

#include <memory>

class QWidget;

struct KalemtasWindows {
    // Declared in creation order, so they are destroyed in the reverse order.
    std::unique_ptr<TFormKalemtasAna> FormKalemtasAna;
    std::unique_ptr<QWidget> FormKalemtasKesirAlistirma;
    std::unique_ptr<QWidget> FormKalemtasSayilar;
    std::unique_ptr<QWidget> FormKalemtasKesir;
    std::unique_ptr<QWidget> FormKalemtasAltAlta;
    std::unique_ptr<QWidget> FormKalemtasAltAltaTamSayfa;
    std::unique_ptr<QWidget> FormKalemtasEski;
};

// Creates every window hidden, in order, and hands the launcher and "Kodla aç" the worksheet
// windows.
KalemtasWindows createKalemtasWindows(AppContext& context);
