// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet yarim-sayfa: the half-page (A5) column arithmetic window without a screen.
#include "column/ColumnCommand.h"

namespace cli {
WindowCommand halfPageColumnCommand() {
    return columnCommand(ColumnPage::Half, "yarim-sayfa", "yarım sayfa (A5) alt alta işlemler");
}
} // namespace cli
