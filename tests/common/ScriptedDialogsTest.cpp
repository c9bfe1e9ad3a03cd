// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

// Both kinds of box draw on one row of answers. Once it is used up, InputBox gives its default
// text and AskYesNo gives No.
TEST(ScriptedDialogs, AnswersInOrderThenCancels) {
    ScriptedDialogs dialogs({"5", "evet", "abc"});
    EXPECT_EQ(dialogs.InputBox("c", "p1", "9"), "5");
    EXPECT_TRUE(dialogs.AskYesNo("c", "q"));
    EXPECT_EQ(dialogs.InputBox("c", "p2", "9"), "abc");
    EXPECT_EQ(dialogs.InputBox("c", "p3", "4"), "4"); // no answer left: Cancel
    EXPECT_FALSE(dialogs.AskYesNo("c", "q2"));
    // Questions are logged even when no answer is left, and yes/no boxes count among them, so
    // index 2 is "p2".
    ASSERT_EQ(dialogs.questions.size(), 5u);
    EXPECT_EQ(dialogs.questions[2].prompt, "p2");
    dialogs.rewind();
    EXPECT_EQ(dialogs.InputBox("c", "p1", "9"), "5");
}

// Any other word throws, so a slip in a script does not pass for a No.
TEST(ScriptedDialogs, YesNoTakesOnlyEvetOrHayir) {
    ScriptedDialogs dialogs({"hayır", "yes"});
    EXPECT_FALSE(dialogs.AskYesNo("c", "q"));
    EXPECT_THROW(dialogs.AskYesNo("c", "q"), ScriptedAnswerError);
}
