// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnWindow.h"
#include "gui/WindowFactories.h"

// Allocates the full-page column window and returns it as a raw pointer.
QWidget* createFullPageColumnWindow(AppContext& context) {
    return new TFormKalemtasAltAltaTamSayfa(context);
}
