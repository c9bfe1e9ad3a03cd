// An AppContext for window tests: a seeded random source, scripted answers, a recording
// output and a fixed today.
#pragma once

#include "common/ScriptedDialogs.h"
#include "gui/AppContext.h"
#include "support/RecordingOutput.h"

struct TestContext {
    Random random;
    ScriptedDialogs dialogs;
    RecordingOutput output;
    AppContext context{random, dialogs, output, [] { return CivilDate{2008, 3, 5}; }};

    TestContext() { random.seed(1); }
};
