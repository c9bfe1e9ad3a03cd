#include "cli/SheetCommand.h"

namespace cli {
WindowCommand numberExerciseCommand() {
    return unavailableCommand("sayi-alistirmalari", "sayı alıştırmaları");
}
} // namespace cli
