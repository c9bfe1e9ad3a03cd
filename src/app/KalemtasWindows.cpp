// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KalemtasWindows.h"

#include "app/AppWindows.h"
#include "app/OpenByCode.h"
#include "gui/RememberedChoices.h"
#include "gui/TeacherKeySetting.h"
#include "sheet/SheetSession.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

KalemtasWindows createKalemtasWindows(AppContext& context) {
    // Before any window reads its choices, so that they find what could be read.
    if (const std::optional<std::string> repaired = repairSettingsFile(context.settingsFile)) {
        context.dialogs.ShowMessage(*repaired);
    }
    // The teacher's key tags every pupil's code of the run and opens their keys.
    SheetSession::useTeacherKeyFrom(
        [file = context.settingsFile] { return rememberedTeacherKey(file); });
    KalemtasWindows w;
    w.FormKalemtasAna = std::make_unique<TFormKalemtasAna>(context);
    std::array<QWidget*, sheetWindowCount> made{};
    for (const AppWindow& row : appWindows()) {
        QWidget* window = row.create(context);
        // Closing a worksheet window hides it and never ends the program: only the launcher
        // counts when Qt decides that the last window has closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        w.*row.member = std::unique_ptr<QWidget>(window);
        made[static_cast<std::size_t>(row.window)] = window;
    }
    const auto worksheetOf = [made](SheetWindow window) {
        return made[static_cast<std::size_t>(window)];
    };
    w.FormKalemtasAna->setWorksheets(worksheetOf);
    // The launcher's and the previews' "Kodla aç" reach every window.
    context.openByCode = [&context, worksheetOf] {
        openByCode(context.dialogs, [worksheetOf](const SheetCodeContent& content) {
            QWidget* window = worksheetOf(content.window);
            bringToFront(window);
            appWindow(content.window).openCode(*window, content);
        });
    };
    return w;
}
