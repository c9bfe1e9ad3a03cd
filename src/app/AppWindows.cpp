// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppWindows.h"

#include "column/ColumnWindow.h"
#include "fraction/FractionExerciseWindow.h"
#include "fraction/FractionOperationWindow.h"
#include "numbers/NumberExerciseWindow.h"
#include "sidebyside/SideBySideWindow.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Ties each kind of worksheet window to the functions that make it and open a sheet code in it,
// without callers knowing its class. The templates turn each class into plain function pointers,
// which the constant table holds beside the window's value and its KalemtasWindows member. Callers
// walk the whole table or look up one row by its value.
template <typename Window> QWidget* create(AppContext& context) {
    return new Window(context);
}

template <typename Window> void openCode(QWidget& window, const SheetCodeContent& content) {
    // The cast is unchecked: the window must come from the same row's create.
    static_cast<Window&>(window).openSheetCode(content);
}

// Too few rows would still compile: the rest would be default rows with null pointers, claiming to
// be FullPageColumn.
const std::array<AppWindow, sheetWindowCount> rows = {{
    {.window = SheetWindow::FractionExercise,
     .member = &KalemtasWindows::FormKalemtasKesirAlistirma,
     .create = create<TFormKalemtasKesirAlistirma>,
     .openCode = openCode<WorksheetFrame>},
    {.window = SheetWindow::NumberExercise,
     .member = &KalemtasWindows::FormKalemtasSayilar,
     .create = create<TFormKalemtasSayilar>,
     .openCode = openCode<WorksheetFrame>},
    {.window = SheetWindow::FractionOperation,
     .member = &KalemtasWindows::FormKalemtasKesir,
     .create = create<TFormKalemtasKesir>,
     .openCode = openCode<WorksheetFrame>},
    {.window = SheetWindow::HalfPageColumn,
     .member = &KalemtasWindows::FormKalemtasAltAlta,
     .create = create<TFormKalemtasAltAlta>,
     .openCode = openCode<WorksheetFrame>},
    {.window = SheetWindow::FullPageColumn,
     .member = &KalemtasWindows::FormKalemtasAltAltaTamSayfa,
     .create = create<TFormKalemtasAltAltaTamSayfa>,
     .openCode = openCode<WorksheetFrame>},
    {.window = SheetWindow::SideBySide,
     .member = &KalemtasWindows::FormKalemtasEski,
     .create = create<TFormKalemtasEski>,
     .openCode = openCode<TFormKalemtasEski>},
}};

} // namespace

// Lasts for the whole run; KalemtasWindows relies on this, as its window makers keep references to
// the rows.
const std::array<AppWindow, sheetWindowCount>& appWindows() {
    return rows;
}

const AppWindow& appWindow(SheetWindow window) {
    // Searched by value, since a row's position says nothing about its window's code.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [window](const AppWindow& r) { return r.window == window; });
    if (row == rows.end()) {
        throw std::invalid_argument("no such window");
    }
    return *row;
}
