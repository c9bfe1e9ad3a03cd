// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet: prepares the windows' sheets without a screen.
#include "cli/SheetCommand.h"
#include "render/PdfWriter.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include "common/WholeFile.h"

#include <clocale>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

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

// A PDF written page by page into its file, or to standard output.
class PdfFilePages : public cli::PdfPages {
public:
    explicit PdfFilePages(const std::string& path) {
        if (namesStandardOutput(path)) {
            file_.emplace(StandardOutput{});
        } else {
            file_.emplace(path);
        }
    }
    void add(const report::Report& page) override { file_->add(page); }
    void commit() override { file_->commit(); }
    [[noreturn]] void fail(int error) override { file_->fail(error); }
    [[noreturn]] void abandon(const std::string& message) override { file_->abandon(message); }

private:
    std::optional<report::PdfFile> file_;
};

// A standard descriptor that the caller closed (">&-") is taken by /dev/null opened for
// reading, so that writes to it fail as they would on the closed one, and no file that the
// program opens later takes its number and receives what was meant for it.
void holdClosedStandardDescriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) == -1) {
            ::open("/dev/null", O_RDONLY);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Qt's hashes order the fonts that a PDF embeds: one fixed seed, so that the same sheet
    // gives the same bytes at every run.
    QHashSeed::setDeterministicGlobalSeed();
    // The system's own words in messages (a file's error) follow the user's locale, as they
    // do once Qt has started.
    holdClosedStandardDescriptors();
    temporary_file::removeOnSignals();
    std::setlocale(LC_ALL, "");
    LazyGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv, argv + argc);
    return cli::run(args, STDOUT_FILENO, std::cerr,
                    [&app](const std::string& path) -> std::unique_ptr<cli::PdfPages> {
                        app.start();
                        return std::make_unique<PdfFilePages>(path);
                    });
}
