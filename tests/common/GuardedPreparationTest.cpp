// SPDX-License-Identifier: GPL-3.0-or-later
// The handler boundary: which failures become an information box, which an error box, and
// that anything else is not swallowed.
#include "common/GuardedPreparation.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

TEST(GuardedPreparation, RefusalsAreInformationAndOtherErrorsAreErrorBoxes) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool succeeds;
        std::vector<std::string> messages;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"success", [] {}, true, {}, {}},
        {"conversion error",
         [] { throw ConversionError("abc"); },
         false,
         {},
         {"'abc' is not a valid integer value"}},
        {"empty draw range", [] { throw EmptyDrawRange(); }, false, {}, {EmptyDrawRange().what()}},
        {"refusal", [] { throw PreparationRefused("daha büyük"); }, false, {"daha büyük"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        EXPECT_EQ(prepareGuarded(dialogs, c.prepare), c.succeeds);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(dialogs.errors, c.errors);
    }
}

// A fault of the program's own is no teacher's mistake: it is not dressed up as a message.
TEST(GuardedPreparation, LetsFaultsOfTheProgramThrough) {
    ScriptedDialogs dialogs;
    EXPECT_THROW(prepareGuarded(dialogs, [] { throw std::invalid_argument("no kind"); }),
                 std::invalid_argument);
    EXPECT_TRUE(dialogs.messages.empty() && dialogs.errors.empty());
}
