// SPDX-License-Identifier: GPL-3.0-or-later
// The program's twin of the window registry: for each printable window, where the program
// keeps it, how it is made and how it opens a sheet code. Rows come in the order the windows
// were made when all were made at start-up, which is not the order of their codes.
#pragma once

#include "app/KalemtasWindows.h"
#include "sheet/SheetCodeContent.h"

#include <array>

class QWidget;

struct AppWindow {
    SheetWindow window = SheetWindow::FullPageColumn;
    LazyWindow KalemtasWindows::*member = nullptr;
    QWidget* (*create)(AppContext& context) = nullptr;
    // "Kodla aç" in the window: its lists or inputs as the code says, then the code's sheet.
    void (*openCode)(QWidget& window, const SheetCodeContent& content) = nullptr;
};

const std::array<AppWindow, sheetWindowCount>& appWindows();

// The row of the window.
const AppWindow& appWindow(SheetWindow window);
