#include "cli/SheetCommand.h"

namespace cli {
WindowCommand sideBySideCommand() {
    return unavailableCommand("yan-yana", "yan yana metin alıştırmaları (Kalemtas.txt)");
}
} // namespace cli
