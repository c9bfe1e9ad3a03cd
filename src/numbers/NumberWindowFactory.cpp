// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/WindowFactories.h"
#include "numbers/NumberExerciseWindow.h"

// Returns a bare pointer; the window receives the context, no parent.
QWidget* createNumberExerciseWindow(AppContext& context) {
    return new TFormKalemtasSayilar(context);
}
