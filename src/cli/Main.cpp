// kalemtas-sheet: prepares the windows' sheets without a screen.
#include "cli/SheetCommand.h"
#include "report/PdfWriter.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    // Fonts and PDF painting need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv, argv + argc);
    return cli::run(args, std::cout, std::cerr, report::writePdf);
}
