// SPDX-License-Identifier: GPL-3.0-or-later
// A text of an answer key, in the key's ink, with a box that holds it as it is painted: from
// the top of its first line to a little below its last line's descenders, and a little past
// the end of its widest line, where the ink of some figures (a 4) reaches beyond its advance.
// The text is always placed from its left edge, so that no edge of the box cuts it.
#pragma once

#include "report/Report.h"

#include <string>
#include <vector>

// Lines of text at the pixel size, the first one's baseline at `baseline`; the text starts
// at `left` (all in report pixels from the band's top-left corner).
report::Cell keyTextCell(std::string name, std::vector<std::string> lines, int size, double left,
                         double baseline);

// The same for one line whose right edge (Align::Right) or middle (Align::Center) is at `x`.
report::Cell keyTextCellAt(std::string name, std::string text, int size, report::Align align,
                           double x, double baseline);
