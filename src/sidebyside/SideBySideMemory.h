// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side window's memory between runs: the last kind chosen from the menu and its
// inputs (the count, the two lists and the check box).
#pragma once

#include <string>

class TFormKalemtasEski;

// Called at the end of the window's construction: chooses the remembered kind as the menu
// does, then puts back its inputs in window order, up to the first that the kind no longer
// takes. From then on each kind chosen and each input changed is remembered.
void rememberInputs(TFormKalemtasEski& window, const std::string& settingsFile);
