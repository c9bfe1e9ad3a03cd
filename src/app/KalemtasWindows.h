// SPDX-License-Identifier: GPL-3.0-or-later
// The seven windows of a run. Start-up makes the launcher first, so that its reminder comes
// before any other window exists and it is the main window; then it seeds the shared random
// source and starts the side-by-side window's caption rotation, as the fraction windows and
// the side-by-side window do when they are made. Each worksheet window is made the first
// time it is reached (by the launcher's buttons, by "Kodla aç", or by name here) and lives
// until the program ends: closing a worksheet window only hides it, closing the launcher
// ends the program.
#pragma once

#include "app/LauncherWindow.h"
#include "app/LazyWindow.h"
#include "gui/AppContext.h"
#include "sidebyside/CaptionRotation.h"

#include <memory>

class KalemtasWindows {
public:
    // The windows hold on to the context and to this object's address.
    explicit KalemtasWindows(AppContext& context);
    // The context, which may outlive the run, no longer reaches its rotation and windows.
    ~KalemtasWindows();
    KalemtasWindows(const KalemtasWindows&) = delete;
    KalemtasWindows& operator=(const KalemtasWindows&) = delete;

    // Declared in the order they are made at start-up, so they are destroyed in the reverse
    // order; the worksheet windows in the order of app/AppWindows.
    std::unique_ptr<TFormKalemtasAna> FormKalemtasAna;
    std::unique_ptr<CaptionRotation> captions;
    LazyWindow FormKalemtasKesirAlistirma;
    LazyWindow FormKalemtasSayilar;
    LazyWindow FormKalemtasKesir;
    LazyWindow FormKalemtasAltAlta;
    LazyWindow FormKalemtasAltAltaTamSayfa;
    LazyWindow FormKalemtasEski;

private:
    AppContext& context_;
};

// Starts a run: the launcher made, hidden, and every worksheet window ready to be made, which
// the launcher and "Kodla aç" reach.
inline KalemtasWindows createKalemtasWindows(AppContext& context) {
    return KalemtasWindows(context);
}
