// SPDX-License-Identifier: GPL-3.0-or-later
// Time to turn one full sheet (the frame and 100 number cells, as on a column page) into a
// PDF file, and into a preview image.
#include "render/PdfWriter.h"
#include "render/Renderer.h"
#include "report/SheetFrame.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds one fixed page of column additions in memory and times two ways of rendering it. Both
// benchmarks build the page before their loop, so laying out the cells is not in the measured
// time. The page has the A4 column frame and 50 exercises, each made of two numbers, a plus sign
// and a rule.
report::Report fullColumnPage() {
    report::Report page = makeFrameTemplate(TemplateKind::A4Column);
    for (int k = 0; k < 50; ++k) {
        // Five to a row, ten rows; k / 5 is a whole-number division. For k = 7 the column is 2 and
        // the row 1, so left is 87.32 and top 39.16.
        const double left = 7.94 + 39.69 * (k % 5);
        const double top = 12.70 + 26.46 * (k / 5);
        for (const double offset : {0.0, 5.29}) {
            report::Cell number;
            number.name = "QRRichText" + std::to_string(page.cells.size());
            number.box = {left, top + offset, 13.23, 5.29};
            number.font = {"Arial", 21, false, false};
            number.align = report::Align::Right;
            number.overflows = true;
            // int(offset) is 0 or 5, so the two numbers differ by 5. They run from 10000 to 46118
            // (k = 49), five digits throughout.
            number.setText(std::to_string(10000 + 737 * k + int(offset)));
            page.add(number);
        }
        report::Cell sign;
        sign.name = "QRLabel" + std::to_string(k + 1);
        sign.kind = report::CellKind::Label;
        sign.box = {left + 2.65, top + 5.82, 0, 6.61};
        sign.font = {"Arial", 21, false, false};
        sign.autoSize = true;
        sign.setText("+");
        page.add(sign);
        report::Cell rule;
        rule.name = "QRShape" + std::to_string(k + 1);
        rule.kind = report::CellKind::HorizontalLine;
        // Starts where the second number's box ends (2 x 5.29) and reaches the boxes' right edge
        // (2.65 + 10.58 = 13.23).
        rule.box = {left + 2.65, top + 10.58, 10.58, 1.32};
        rule.penWidth = 2;
        page.add(rule);
    }
    return page;
}

void BM_FullPageToPdf(benchmark::State& state) {
    const report::Report page = fullColumnPage();
    // Outlives the loop, which writes to the same path each time, and removes the folder at the
    // end.
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("sheet.pdf")).toStdString();
    for (auto _ : state) {
        report::writePdf({page}, path);
    }
}
BENCHMARK(BM_FullPageToPdf)->Unit(benchmark::kMillisecond);

void BM_FullPageToPreviewImage(benchmark::State& state) {
    const report::Report page = fullColumnPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(report::renderPage(page, 96));
    }
}
BENCHMARK(BM_FullPageToPreviewImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Takes Qt's own options out of argc and argv before the benchmark library reads the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
