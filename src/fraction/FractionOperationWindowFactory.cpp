// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionOperationWindow.h"
#include "gui/WindowFactories.h"

// Creates a new TFormKalemtasKesir on the given context and returns it as a plain QWidget.
QWidget* createFractionOperationWindow(AppContext& context) {
    return new TFormKalemtasKesir(context);
}
