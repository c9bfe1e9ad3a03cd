// Until this window's own lists and sheet are built it shows the bare frame.
#include "gui/WindowFactories.h"
#include "gui/WorksheetFrame.h"

QWidget* createFractionExerciseWindow(AppContext& context) {
    return new WorksheetFrame(fractionExerciseFrame(), context);
}
