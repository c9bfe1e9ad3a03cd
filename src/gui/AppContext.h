// SPDX-License-Identifier: GPL-3.0-or-later
// What every window is handed at start-up: the one random source, the boxes that ask and
// tell, where finished pages go, today's date, and how a written file is opened for the
// user (tests give their own, so that no program is started), and the settings file.
#pragma once

#include "common/Dialogs.h"
#include "common/Random.h"
#include "common/Text.h"
#include "gui/OpenFile.h"
#include "gui/RememberedChoices.h"
#include "gui/ReportOutput.h"

#include <functional>
#include <string>

class CaptionRotation;

struct AppContext {
    Random& random;
    Dialogs& dialogs;
    report::ReportOutput& output;
    std::function<CivilDate()> today = localToday;
    // Returns false when the file could not be opened.
    std::function<bool(const std::string& path)> openFile = openWithAssociatedProgram;
    // Where the teacher's name and the windows' last choices are kept between runs.
    std::string settingsFile = userSettingsFile();
    // "Kodla aç": asks for a sheet code and shows its sheet in its window; empty until the
    // windows exist.
    std::function<void()> openByCode = {};
    // Whether the program seeded the random source at start-up, in place of the fraction
    // windows, which seed it as they are made: made later in the run, they leave it.
    bool seededAtStartUp = false;
    // The side-by-side window's caption rotation, which the program starts with the launcher;
    // a window made without one starts its own.
    CaptionRotation* captions = nullptr;
};
