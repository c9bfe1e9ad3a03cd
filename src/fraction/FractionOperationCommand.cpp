#include "cli/SheetCommand.h"

namespace cli {
WindowCommand fractionOperationCommand() {
    return unavailableCommand("kesirler", "kesirlerle dört işlem");
}
} // namespace cli
