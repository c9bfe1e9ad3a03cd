// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the page timings, first half: runs kalemtas-sheet's command (its arguments) and,
// in place of painting its PDF pages, writes what they draw as plain lines for bare-pages:
//   P paperWidth paperHeight          (a new page, millimetres)
//   T left baseline pixelSize bold family<TAB>text   (report pixels from the paper's corner)
//   R left top width height           (a rule; report pixels)
// No Qt: where a text lies in its cell (alignment, narrowing, clipping) is the renderer's
// work, left out of the floor.
#include "cli/SheetCommand.h"
#include "common/Errors.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

class DrawingDump : public cli::PdfPages {
public:
    explicit DrawingDump(std::FILE* out) : out_(out) {}
    void add(const report::Report& page) override {
        const double left = page.page.marginLeft / report::mmPerPixel;
        const double top = page.page.marginTop / report::mmPerPixel;
        std::fprintf(out_, "P %g %g\n", page.page.paperWidth, page.page.paperHeight);
        for (const report::Cell& cell : page.cells) {
            if (!cell.enabled) {
                continue;
            }
            const double x = left + cell.box.left / report::mmPerPixel;
            const double y = top + cell.box.top / report::mmPerPixel;
            const double w = cell.box.width / report::mmPerPixel;
            const double h = cell.box.height / report::mmPerPixel;
            switch (cell.kind) {
            case report::CellKind::RichText:
            case report::CellKind::Label: {
                double baseline = y + cell.font.pixelSize * 0.9;
                for (const std::string& line : cell.lines) {
                    if (line.empty()) {
                        baseline += cell.font.pixelSize * 1.15;
                        continue;
                    }
                    std::fprintf(out_, "T %g %g %d %d %s\t%s\n", x, baseline, cell.font.pixelSize,
                                 cell.font.bold ? 1 : 0, cell.font.family.c_str(), line.c_str());
                    baseline += cell.font.pixelSize * 1.15;
                }
                if (cell.frame.bottom) {
                    std::fprintf(out_, "R %g %g %g %d\n", x, y + h - cell.penWidth, w,
                                 cell.penWidth);
                }
                if (cell.frame.right) {
                    std::fprintf(out_, "R %g %g %d %g\n", x + w - cell.penWidth, y, cell.penWidth,
                                 h);
                }
                break;
            }
            case report::CellKind::HorizontalLine:
                std::fprintf(out_, "R %g %g %g %d\n", x, y + h / 2, w, cell.penWidth);
                break;
            case report::CellKind::VerticalLine:
                std::fprintf(out_, "R %g %g %d %g\n", x + w / 2, y, cell.penWidth, h);
                break;
            default:
                break; // ribbons and shapes: a few per page, left out
            }
        }
    }
    void commit() override {}
    [[noreturn]] void fail(int) override { throw KalemtasError("bellek yetmedi"); }
    [[noreturn]] void abandon(const std::string& message) override { throw KalemtasError(message); }

private:
    std::FILE* out_;
};

} // namespace

// page-drawing OUTPUT ARGS...: the command's pages, drawn into OUTPUT.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: page-drawing OUTPUT WINDOW OPTIONS...\n";
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    args[0] = "kalemtas-sheet";
    const int status = cli::run(args, STDOUT_FILENO, std::cerr, [out](const std::string&) {
        return std::make_unique<DrawingDump>(out);
    });
    return std::fclose(out) == 0 ? status : 1;
}
