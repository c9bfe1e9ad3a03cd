// SPDX-License-Identifier: GPL-3.0-or-later
// Kalemtas: shows the launcher, which makes each worksheet window when it is first opened,
// and runs until the launcher is closed.
// An error that escapes start-up is shown in a message box.
//
// KALEMTAS_QUIT_AFTER_SHOW=1 (for the start-up benchmark): messages are recorded instead of
// shown, and the program ends as soon as the launcher is on screen.
#include "app/AppIdentity.h"
#include "app/KalemtasWindows.h"
#include "app/QtTranslations.h"
#include "app/StartupGuard.h"
#include "common/ScriptedDialogs.h"
#include "common/TemporaryFile.h"
#include "gui/AppFont.h"
#include "gui/QtDialogs.h"
#include "gui/QtReportOutput.h"

#include <QApplication>
#include <QHashFunctions>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

bool quitAfterShow() {
    return qEnvironmentVariableIntValue("KALEMTAS_QUIT_AFTER_SHOW") == 1;
}

void run() {
    Random random;
    std::unique_ptr<Dialogs> dialogs;
    if (quitAfterShow()) {
        dialogs = std::make_unique<ScriptedDialogs>();
    } else {
        dialogs = std::make_unique<QtDialogs>();
    }
    report::QtReportOutput output;
    AppContext context{random, *dialogs, output};
    KalemtasWindows windows = createKalemtasWindows(context);
    windows.FormKalemtasAna->show();
    if (quitAfterShow()) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Qt's hashes order the fonts that a saved PDF embeds: one fixed seed, so that the same
    // sheet gives the same bytes at every run.
    QHashSeed::setDeterministicGlobalSeed();
    temporary_file::removeOnSignals();
    QApplication app(argc, argv);
    setApplicationIdentity();
    QTranslator translator;
    // Without Qt's translations the boxes keep their English buttons; the program still runs.
    installTurkishQtTranslations(translator);
    QApplication::setFont(applicationFont());
    runShowingErrors(run, [](const std::string& message) {
        QMessageBox::critical(nullptr, QStringLiteral("Kalemtas"), QString::fromStdString(message));
    });
    return 0;
}
