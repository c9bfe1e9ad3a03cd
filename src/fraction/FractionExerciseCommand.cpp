#include "cli/SheetCommand.h"

namespace cli {
WindowCommand fractionExerciseCommand() {
    return unavailableCommand("kesir-alistirmalari", "kesir alıştırmaları");
}
} // namespace cli
