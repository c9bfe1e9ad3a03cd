// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a click on "Bak" to the first page painted in the preview, for the heaviest sheet
// of each printable window, with fonts already resolved (every "Bak" after the first), beside
// a bare window that shows one page-sized image: the least that showing a page can cost.
#include "PreviewSheets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_BareWindowShowingOneImage(benchmark::State& state) {
    // An A4 page at about the fitting zoom of the preview.
    QImage page(560, 792, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        double elapsed = 0;
        QLabel window;
        window.setObjectName(QStringLiteral("bareImage"));
        FirstPaint painted(QStringLiteral("bareImage"),
                           [&](QWidget*) { elapsed = double(clock.nsecsElapsed()) / 1e9; });
        window.setPixmap(QPixmap::fromImage(page));
        window.show();
        while (elapsed == 0) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.SetIterationTime(elapsed);
    }
}
BENCHMARK(BM_BareWindowShowingOneImage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BakToFirstPagePainted(benchmark::State& state, const HeaviestSheet& sheet) {
    PreparedWindow window(sheet);
    for (auto _ : state) {
        QElapsedTimer clock;
        double elapsed = 0;
        FirstPaint painted(QStringLiteral("pageImage"), [&](QWidget* image) {
            elapsed = double(clock.nsecsElapsed()) / 1e9;
            image->window()->close();
        });
        clock.start();
        window.lookButton()->click(); // returns when the preview is closed
        state.SetIterationTime(elapsed);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    for (const HeaviestSheet& sheet : heaviestSheets()) {
        benchmark::RegisterBenchmark(
            (std::string("BM_BakToFirstPagePainted/") + sheet.name).c_str(),
            [&sheet](benchmark::State& state) { BM_BakToFirstPagePainted(state, sheet); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
