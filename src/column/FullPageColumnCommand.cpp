// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet tam-sayfa: the full-page (A4) column arithmetic window without a screen.
#include "column/ColumnCommand.h"

namespace cli {
WindowCommand fullPageColumnCommand() {
    return columnCommand(ColumnPage::Full, "tam-sayfa", "tam sayfa (A4) alt alta işlemler");
}
} // namespace cli
