// What every window is handed at start-up: the one random source, the boxes that ask and
// tell, where finished pages go, and today's date (tests give their own).
#pragma once

#include "common/Dialogs.h"
#include "common/Random.h"
#include "common/Text.h"
#include "report/ReportOutput.h"

#include <functional>

struct AppContext {
    Random& random;
    Dialogs& dialogs;
    report::ReportOutput& output;
    std::function<CivilDate()> today = localToday;
};
