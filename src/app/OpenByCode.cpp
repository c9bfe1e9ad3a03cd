// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenByCode.h"

#include "common/SheetCodeText.h"
#include "gui/WorksheetFrame.h"
#include "sheet/SheetCode.h"

namespace {

// The printable window that prepares the code's sheet; none for the side-by-side window.
QWidget* windowOf(SheetWindow window, const WorksheetWindows& windows) {
    switch (window) {
    case SheetWindow::FullPageColumn:
        return windows.FormKalemtasAltAltaTamSayfa;
    case SheetWindow::HalfPageColumn:
        return windows.FormKalemtasAltAlta;
    case SheetWindow::FractionOperation:
        return windows.FormKalemtasKesir;
    case SheetWindow::FractionExercise:
        return windows.FormKalemtasKesirAlistirma;
    case SheetWindow::NumberExercise:
        return windows.FormKalemtasSayilar;
    case SheetWindow::SideBySide:
        break;
    }
    return nullptr;
}

} // namespace

void openByCode(AppContext& context, const WorksheetWindows& windows) {
    const std::string typed = context.dialogs.InputBox("Kodla aç", "Kâğıt kodu:", "");
    if (!typed.empty()) {
        openTypedCode(typed, context.dialogs, windows);
    }
}

bool openTypedCode(const std::string& typed, Dialogs& dialogs, const WorksheetWindows& windows) {
    SheetCodeContent content;
    try {
        content = decodeSheetCode(typed);
    } catch (const SheetCodeError& error) {
        dialogs.ShowMessage(error.what());
        return false;
    }
    auto* frame = qobject_cast<WorksheetFrame*>(windowOf(content.window, windows));
    if (frame == nullptr) {
        dialogs.ShowMessage("Yan Yana kâğıtlarının kodları bu pencereden açılamaz.");
        return false;
    }
    bringToFront(frame);
    frame->openSheetCode(content);
    return true;
}
