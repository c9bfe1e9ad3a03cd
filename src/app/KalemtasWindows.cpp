// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KalemtasWindows.h"

#include "app/AppWindows.h"
#include "app/OpenByCode.h"
#include "gui/RememberedChoices.h"
#include "gui/TeacherKeySetting.h"
#include "sheet/SheetSession.h"

#include <QWidget>

#include <optional>
#include <string>

KalemtasWindows::KalemtasWindows(AppContext& context) : context_(context) {
    // Before any window reads its choices, so that they find what could be read.
    if (const std::optional<std::string> repaired = repairSettingsFile(context.settingsFile)) {
        context.dialogs.ShowMessage(*repaired);
    }
    // The teacher's key tags every pupil's code of the run and opens their keys.
    SheetSession::useTeacherKeyFrom(
        [file = context.settingsFile] { return rememberedTeacherKey(file); });
    FormKalemtasAna = std::make_unique<TFormKalemtasAna>(context);
    // Once for the run, before any sheet is drawn; the fraction windows, made later, leave it.
    context.random.SeedRandom();
    context.seededAtStartUp = true;
    captions = std::make_unique<CaptionRotation>(context.random);
    context.captions = captions.get();
    for (const AppWindow& row : appWindows()) {
        this->*row.member = LazyWindow([&context, &row] {
            QWidget* window = row.create(context);
            // Closing a worksheet window hides it and never ends the program: only the
            // launcher counts when Qt decides that the last window has closed.
            window->setAttribute(Qt::WA_QuitOnClose, false);
            return window;
        });
    }
    const auto worksheetOf = [this](SheetWindow window) {
        return (this->*appWindow(window).member).get();
    };
    FormKalemtasAna->setWorksheets(worksheetOf);
    // The launcher's and the previews' "Kodla aç" reach every window.
    context.openByCode = [&context, worksheetOf] {
        openByCode(context.dialogs, [worksheetOf](const SheetCodeContent& content) {
            QWidget* window = worksheetOf(content.window);
            bringToFront(window);
            appWindow(content.window).openCode(*window, content);
        });
    };
}

KalemtasWindows::~KalemtasWindows() {
    if (context_.captions == captions.get()) {
        context_.captions = nullptr;
        context_.openByCode = {};
    }
}
