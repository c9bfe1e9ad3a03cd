#include "cli/SheetCommand.h"

namespace cli {
WindowCommand fullPageColumnCommand() {
    return unavailableCommand("tam-sayfa", "tam sayfa (A4) alt alta işlemler");
}
} // namespace cli
