// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that the launcher opens, each made by its own subsystem. The caller owns the
// returned window; it lives until the program ends and closing it only hides it.
#pragma once

#include "gui/AppContext.h"

class QWidget;

QWidget* createFractionExerciseWindow(AppContext& context);  // TFormKalemtasKesirAlistirma
QWidget* createNumberExerciseWindow(AppContext& context);    // TFormKalemtasSayilar
QWidget* createFractionOperationWindow(AppContext& context); // TFormKalemtasKesir
QWidget* createHalfPageColumnWindow(AppContext& context);    // TFormKalemtasAltAlta
QWidget* createFullPageColumnWindow(AppContext& context);    // TFormKalemtasAltAltaTamSayfa
QWidget* createSideBySideWindow(AppContext& context);        // TFormKalemtasEski
