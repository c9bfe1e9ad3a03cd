// SPDX-License-Identifier: GPL-3.0-or-later
// The one window-chrome helper, on a bare window and on the five worksheet frames.
#include "gui/WindowChrome.h"
#include "gui/WorksheetFrame.h"
#include "support/TestContext.h"
#include "support/WindowChromeCheck.h"

#include <gtest/gtest.h>

// A window fixed and centred again moves to the middle for its new size.
TEST(WindowChrome, FixesTheSizeAndCentresForThatSize) {
    QWidget window(nullptr, fixedWindowFlags());
    for (const QSize size : {QSize(216, 225), QSize(202, 210), QSize(401, 299)}) {
        fixSizeAndCentre(window, size);
        EXPECT_EQ(window.size(), size);
        expectSharedWindowChrome(window);
    }
}

TEST(WindowChrome, EveryWorksheetFrameHasIt) {
    for (WindowLayout (*layout)() :
         {halfPageColumnFrame, fullPageColumnFrame, fractionOperationFrame, fractionExerciseFrame,
          numberExerciseFrame}) {
        TestContext t;
        const WorksheetFrame frame(layout(), t.context);
        SCOPED_TRACE(frame.objectName().toStdString());
        expectSharedWindowChrome(frame);
    }
}
