// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KalemtasWindows.h"

#include "app/OpenByCode.h"
#include "gui/RememberedChoices.h"
#include "gui/WindowFactories.h"

#include <QWidget>

#include <optional>
#include <string>

namespace {

// Closing a worksheet window hides it and never ends the program: only the launcher counts
// when Qt decides that the last window has closed.
std::unique_ptr<QWidget> worksheet(QWidget* window) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
    return std::unique_ptr<QWidget>(window);
}

} // namespace

KalemtasWindows createKalemtasWindows(AppContext& context) {
    // Before any window reads its choices, so that they find what could be read.
    if (const std::optional<std::string> repaired = repairSettingsFile(context.settingsFile)) {
        context.dialogs.ShowMessage(*repaired);
    }
    KalemtasWindows w;
    w.FormKalemtasAna = std::make_unique<TFormKalemtasAna>(context);
    w.FormKalemtasKesirAlistirma = worksheet(createFractionExerciseWindow(context));
    w.FormKalemtasSayilar = worksheet(createNumberExerciseWindow(context));
    w.FormKalemtasKesir = worksheet(createFractionOperationWindow(context));
    w.FormKalemtasAltAlta = worksheet(createHalfPageColumnWindow(context));
    w.FormKalemtasAltAltaTamSayfa = worksheet(createFullPageColumnWindow(context));
    w.FormKalemtasEski = worksheet(createSideBySideWindow(context));
    const WorksheetWindows worksheets{
        .FormKalemtasKesirAlistirma = w.FormKalemtasKesirAlistirma.get(),
        .FormKalemtasSayilar = w.FormKalemtasSayilar.get(),
        .FormKalemtasKesir = w.FormKalemtasKesir.get(),
        .FormKalemtasAltAlta = w.FormKalemtasAltAlta.get(),
        .FormKalemtasAltAltaTamSayfa = w.FormKalemtasAltAltaTamSayfa.get(),
        .FormKalemtasEski = w.FormKalemtasEski.get(),
    };
    w.FormKalemtasAna->setWorksheetWindows(worksheets);
    // The previews' "Kodla aç" reaches every window, as the launcher's does.
    context.openByCode = [&context, worksheets] { openByCode(context, worksheets); };
    return w;
}
