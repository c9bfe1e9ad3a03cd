// SPDX-License-Identifier: GPL-3.0-or-later
// The paper settings of the windows kept between runs in the user's settings file
// (organisation and application "Kalemtas", ini format): whether the sheet code is printed
// in the footer ribbon, on until the teacher clears "Kâğıt kodunu yazdır".
#pragma once

bool showSheetCode();
void setShowSheetCode(bool show);
