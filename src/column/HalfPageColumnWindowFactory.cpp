// Until this window's own lists and sheet are built it shows the bare frame.
#include "gui/WindowFactories.h"
#include "gui/WorksheetFrame.h"

QWidget* createHalfPageColumnWindow(AppContext& context) {
    return new WorksheetFrame(halfPageColumnFrame(), context);
}
