#include "cli/SheetCommand.h"

namespace cli {
WindowCommand halfPageColumnCommand() {
    return unavailableCommand("yarim-sayfa", "yarım sayfa (A5) alt alta işlemler");
}
} // namespace cli
