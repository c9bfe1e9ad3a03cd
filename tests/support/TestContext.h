// SPDX-License-Identifier: GPL-3.0-or-later
// An AppContext for window tests: a seeded random source, scripted answers, a recording
// output, a fixed today, files that are recorded as opened instead of being opened, and a
// settings file of its own in a temporary folder, empty until the windows write to it.
#pragma once

#include "common/ScriptedDialogs.h"
#include "gui/AppContext.h"
#include "support/RecordingOutput.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

struct TestContext {
    Random random;
    ScriptedDialogs dialogs;
    RecordingOutput output;
    std::vector<std::string> opened;
    bool opens = true; // whether the desktop manages to open a file
    QTemporaryDir settingsFolder;
    AppContext context{random,
                       dialogs,
                       output,
                       [] {
                           return CivilDate{2008, 3, 5};
                       },
                       [this](const std::string& path) {
                           opened.push_back(path);
                           return opens;
                       },
                       settingsFolder.filePath("Kalemtas.ini").toStdString()};

    TestContext() { random.seed(1); }
    // The opening hook points at this object.
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;
};
