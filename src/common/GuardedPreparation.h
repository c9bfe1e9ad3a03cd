// SPDX-License-Identifier: GPL-3.0-or-later
// The handler boundary of every preparation that a window starts: the one place where a
// failed preparation is shown to the teacher and abandoned.
#pragma once

#include "common/Dialogs.h"

#include <functional>

// Runs a preparation. A refusal of the sheet's own is shown as information, any other
// error (a conversion error, an empty draw range) in an error box, and a preparation the
// teacher stopped not at all; then it returns false and the caller leaves everything as it was.
bool prepareGuarded(Dialogs& dialogs, const std::function<void()>& prepare);
