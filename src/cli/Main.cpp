// kalemtas-sheet: prepares the windows' sheets without a screen.
#include "cli/SheetCommand.h"
#include "render/PdfWriter.h"

#include <QGuiApplication>

#include <clocale>
#include <iostream>
#include <optional>

namespace {

// Standard error carries this tool's own one-line messages; the Qt runtime's notes about the
// session (no runtime folder, font substitutions) are dropped, its critical errors kept
// after the command's name, as every line it writes there.
void keepOnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "kalemtas-sheet: " << message.toStdString() << '\n';
    }
}

// Fonts and PDF painting need a GUI application, but never a screen. Only PDF output starts
// one: JSON and text output need nothing of Qt, and starting it costs more than the sheet.
class LazyGuiApplication {
public:
    LazyGuiApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void start() {
        if (app_) {
            return;
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qInstallMessageHandler(keepOnlyQtErrors);
        app_.emplace(argc_, argv_);
    }

private:
    int& argc_;
    char** argv_;
    std::optional<QGuiApplication> app_;
};

} // namespace

int main(int argc, char** argv) {
    // The system's own words in messages (a file's error) follow the user's locale, as they
    // do once Qt has started.
    std::setlocale(LC_ALL, "");
    LazyGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv, argv + argc);
    return cli::run(args, std::cout, std::cerr,
                    [&app](const std::vector<report::Report>& pages, const std::string& path) {
                        app.start();
                        report::writePdf(pages, path);
                    });
}
