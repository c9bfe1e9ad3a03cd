// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenByCode.h"

#include "common/SheetCodeText.h"
#include "gui/WorksheetFrame.h"
#include "sheet/SheetCode.h"
#include "sheet/SheetCodeDescription.h"
#include "sidebyside/SideBySideWindow.h"

namespace {

// The window that prepares the code's sheet.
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
        return windows.FormKalemtasEski;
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
    // A mistyped code can still be the code of another sheet: the teacher sees what it opens.
    if (!dialogs.AskYesNo("Kodla aç", describeSheetCode(content) + "\n\n" + openCodeQuestion)) {
        return false;
    }
    QWidget* window = windowOf(content.window, windows);
    if (window == nullptr) {
        return false;
    }
    bringToFront(window);
    if (auto* frame = qobject_cast<WorksheetFrame*>(window)) {
        frame->openSheetCode(content);
    } else if (auto* sideBySide = qobject_cast<TFormKalemtasEski*>(window)) {
        sideBySide->openSheetCode(content);
    }
    return true;
}
