// SPDX-License-Identifier: GPL-3.0-or-later
// "Anahtarım": the box shows the teacher's key and takes another computer's key only when it
// is typed rightly and the teacher says Yes.
#include "app/TeacherKeyBox.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

// Asks for a key through askTeacherKey with scripted dialogs and checks what comes back: the other
// key after a right text and "evet", nothing in the other cases. Both keys are made afresh, so the
// table is built from their texts. Whatever the outcome, the first question must carry the caption
// and offer the current key as its default.
TEST(TeacherKeyBox, TakesAnotherKeyOnlyWhenTypedRightlyAndConfirmed) {
    const TeacherKey current = TeacherKey::made();
    const TeacherKey other = TeacherKey::made();
    std::string mistyped = other.text();
    // Replaces the first character by '7', or by '8' if it is '7' already, so the text differs
    // from the real key in exactly one place.
    mistyped[0] = mistyped[0] == '7' ? '8' : '7';
    const struct {
        const char* what;
        std::vector<std::string> answers;
        bool taken;
        std::size_t messages;
    } cases[] = {
        {.what = "cancelled", .answers = {}, .taken = false, .messages = 0},
        {.what = "the same key", .answers = {current.text()}, .taken = false, .messages = 0},
        {.what = "mistyped", .answers = {mistyped}, .taken = false, .messages = 1},
        {.what = "not confirmed",
         .answers = {other.text(), "hayır"},
         .taken = false,
         .messages = 0},
        {.what = "confirmed", .answers = {other.text(), "evet"}, .taken = true, .messages = 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs(c.answers);
        const std::optional<TeacherKey> taken = askTeacherKey(dialogs, current);
        ASSERT_FALSE(dialogs.questions.empty());
        EXPECT_EQ(dialogs.questions[0].caption, "Öğretmen anahtarı");
        EXPECT_EQ(dialogs.questions[0].defaultText, current.text());
        EXPECT_EQ(taken.has_value(), c.taken);
        if (taken) {
            EXPECT_EQ(*taken, other);
        }
        EXPECT_EQ(dialogs.messages.size(), c.messages);
    }
}
