// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupGuard.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

// Runs callables that return, throw a ConversionError, throw a standard exception or throw an int
// through runShowingErrors, and compares the messages handed to its callback. A plain return shows
// nothing, whereas the int still shows one message, an empty one.
TEST(StartupGuard, ShowsTheMessageOfAnErrorThatEscapesAndEndsNormally) {
    struct Case {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"no error", [] {}, {}},
        {"conversion error",
         [] { throw ConversionError("abc"); },
         {"'abc' is not a valid integer value"}},
        {"standard error", [] { throw std::runtime_error("disk full"); }, {"disk full"}},
        {"unknown kind", [] { throw 42; }, {""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> shown;
        runShowingErrors(c.run, [&shown](const std::string& m) { shown.push_back(m); });
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}
