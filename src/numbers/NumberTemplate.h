// SPDX-License-Identifier: GPL-3.0-or-later
// The number exercise sheet's template QuickRepSayilar: the frame of every A4 sheet plus
// the instruction line and the 24 rows of two item cells, all as data in millimetres.
#pragma once

#include "report/Report.h"

#include <string>

namespace number_template {

inline constexpr int rowCount = 24;
inline constexpr const char* TitleCell = "QRRichText25";
inline constexpr double leftColumnLeft = 7.94;
inline constexpr double rightColumnLeft = 97.90;
inline constexpr double firstRowTop = 21.70;
inline constexpr double rowPitch = 10.583;
inline constexpr double cellWidth = 87.31;
inline constexpr double cellHeight = 5.29;
inline constexpr int itemFontPixels = 19;

// QRRichText1 … QRRichText24 for rows 1 … 24.
std::string leftCellName(int row);
// QRRichText26 … QRRichText49 for rows 1 … 24.
std::string rightCellName(int row);
// The top of row 1 … 24 in millimetres.
double rowTop(int row);

} // namespace number_template

// QuickRepSayilar with every item cell and the instruction line empty.
report::Report makeNumberTemplate();
