// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraction/FractionExerciseWindow.h"
#include "gui/WindowFactories.h"

// Creates the window without a parent widget, so no parent deletes it and its lifetime is left to
// the caller.
QWidget* createFractionExerciseWindow(AppContext& context) {
    return new TFormKalemtasKesirAlistirma(context);
}
