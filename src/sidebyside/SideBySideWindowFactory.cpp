// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WindowFactories.h"
#include "sidebyside/SideBySideWindow.h"

// The caller receives the new window as a plain QWidget pointer.
QWidget* createSideBySideWindow(AppContext& context) {
    return new TFormKalemtasEski(context);
}
