// kalemtas-sheet: prepares the windows' sheets without a screen.
#include "cli/SheetCommand.h"
#include "report/PdfWriter.h"

#include <QGuiApplication>

#include <iostream>

namespace {

// Standard error carries this tool's own one-line messages; the Qt runtime's notes about the
// session (no runtime folder, font substitutions) are dropped, its critical errors kept
// after the command's name, as every line it writes there.
void keepOnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "kalemtas-sheet: " << message.toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    // Fonts and PDF painting need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(keepOnlyQtErrors);
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv, argv + argc);
    return cli::run(args, std::cout, std::cerr, report::writePdf);
}
