// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColumnWindow.h"
#include "gui/WindowFactories.h"

// Allocates the half-page column window and returns it as a raw pointer.
QWidget* createHalfPageColumnWindow(AppContext& context) {
    return new TFormKalemtasAltAlta(context);
}
