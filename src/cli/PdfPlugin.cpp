// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF module of kalemtas-sheet: Qt Gui without a screen, and the PDF file writer.
#include "cli/PdfPlugin.h"

#include "BuildInfo.h"
#include "common/RoomForQt.h"
#include "common/WholeFile.h"
#include "render/PdfWriter.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <type_traits>

namespace {

// Standard error carries this tool's own one-line messages; the Qt runtime's notes about the
// session (no runtime folder, font substitutions) are dropped, its critical errors kept
// after the command's name, as every line it writes there. A fatal one (Qt gives up when it
// cannot get the memory to start) ends the run as every other failure does: exit status 1.
void keepOnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "kalemtas-sheet: " << message.toStdString() << '\n';
    }
    if (type == QtFatalMsg) {
        std::cerr.flush();
        std::_Exit(1);
    }
}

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

// Fonts and PDF painting need a GUI application, but never a screen.
class QtPdfPlugin : public cli::PdfPlugin {
public:
    QtPdfPlugin(int& argc, char** argv) : app_(argc, argv) {}
    std::unique_ptr<cli::PdfPages> open(const std::string& path) override {
        return std::make_unique<PdfFilePages>(path);
    }

private:
    QGuiApplication app_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) cli::PdfPlugin*
kalemtas_sheet_pdf_plugin(int& argc, char** argv, const char* version) {
    if (std::strcmp(version, build::Version) != 0) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's own event loop in place of GLib's, which aborts the process when an allocation
    // fails; a PDF needs no events.
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(keepOnlyQtErrors);
    // Qt's hashes order the fonts that a PDF embeds: one fixed seed, so that the same sheet
    // gives the same bytes at every run.
    QHashSeed::setDeterministicGlobalSeed();
    memory::requireRoomForQt();
    return new QtPdfPlugin(argc, argv);
}
static_assert(std::is_same_v<decltype(&kalemtas_sheet_pdf_plugin), cli::PdfPluginEntry>);
