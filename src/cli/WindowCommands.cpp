// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet's twin of the window registry: each window's command factory, in its own
// family's command file. The commands come in the registry's order.
#include "cli/SheetCommand.h"
#include "registry/WindowRegistry.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace cli {
namespace {

// Builds the list of window commands once, at the first request, and hands out the same list
// afterwards. The registry's entries decide which commands are made and in what order; each
// entry's window is looked up in a table that pairs it with its factory, so the order of the
// table's own rows has no effect.
struct CommandRow {
    SheetWindow window;
    WindowCommand (*make)();
};

// An extra row does not compile, but a missing one does and leaves a row whose make is null.
const std::array<CommandRow, sheetWindowCount> commandRows = {{
    {.window = SheetWindow::FullPageColumn, .make = fullPageColumnCommand},
    {.window = SheetWindow::HalfPageColumn, .make = halfPageColumnCommand},
    {.window = SheetWindow::SideBySide, .make = sideBySideCommand},
    {.window = SheetWindow::FractionOperation, .make = fractionOperationCommand},
    {.window = SheetWindow::FractionExercise, .make = fractionExerciseCommand},
    {.window = SheetWindow::NumberExercise, .make = numberExerciseCommand},
}};

WindowCommand commandOf(SheetWindow window) {
    const auto row = std::find_if(commandRows.begin(), commandRows.end(),
                                  [window](const CommandRow& r) { return r.window == window; });
    if (row == commandRows.end()) {
        throw std::logic_error("every registered window has a command");
    }
    return row->make();
}

} // namespace

const std::vector<WindowCommand>& windowCommands() {
    // A throw from commandOf leaves the list unbuilt, and the next call tries again.
    static const std::vector<WindowCommand> commands = [] {
        std::vector<WindowCommand> made;
        for (const WindowEntry& entry : windowEntries()) {
            made.push_back(commandOf(entry.window));
        }
        return made;
    }();
    return commands;
}

} // namespace cli
