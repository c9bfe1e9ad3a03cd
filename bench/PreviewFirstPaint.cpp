// SPDX-License-Identifier: GPL-3.0-or-later
// The first "Bak" of a run, as a teacher meets it: starts the program's window for one sheet
// of heaviestSheets() (named by the first argument), prepares it, and prints the milliseconds
// from the click on "Bak" to the first page painted in the preview, fonts not yet resolved.
#include "PreviewSheets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string wanted = argc > 1 ? argv[1] : "";
    for (const HeaviestSheet& sheet : heaviestSheets()) {
        if (sheet.name != wanted) {
            continue;
        }
        PreparedWindow window(sheet);
        QElapsedTimer clock;
        double elapsed = 0;
        FirstPaint painted(QStringLiteral("pageImage"), [&](QWidget* image) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            image->window()->close();
        });
        clock.start();
        window.lookButton()->click();
        std::printf("%.1f\n", elapsed);
        return 0;
    }
    std::fprintf(stderr, "no sheet named '%s'\n", wanted.c_str());
    return 2;
}
