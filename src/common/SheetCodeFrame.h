// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of sheet codes, told apart by their length. Release 2.06 printed 20 symbols with
// one weighted check symbol (format 0, SheetCodeText). Since then a code is 24 symbols: its
// format's version, 21 symbols of payload (a base-31 number, most significant first) and two
// Reed–Solomon check symbols, which catch every mistake of one or two symbols and every swap
// of neighbours. The version tells what the code opens: version 1 (the first 24-symbol codes)
// the sheet and its key; version 2, a pupil's code, the sheet, and its key only with the
// teacher's key its tag was made under; version 3, the key code printed on the key pages, the
// sheet and its key. A later format keeps the first symbol as its version, so that this
// release refuses its codes by name instead of opening them as other sheets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sheet_code_frame {

// The versions of the 24-symbol frame, and the newest that this release reads.
inline constexpr int firstVersion = 1;
inline constexpr int pupilVersion = 2;
inline constexpr int keyVersion = 3;
inline constexpr int currentVersion = keyVersion;
inline constexpr std::size_t symbolCount = 24;
inline constexpr std::size_t payloadSymbolCount = 21;

// The line for a code that a newer release printed.
inline constexpr std::string_view newerReleaseMessage =
    "Bu kâğıt kodu Kalemtas'ın daha yeni bir sürümüne ait.";

// The printed code of a payload of payloadSymbolCount digits (0 … 30) in the version's frame.
std::string framedCode(const std::vector<int>& payload, int version = keyVersion);

struct TypedFrame {
    int version = 0;          // 0: a code of release 2.06
    std::vector<int> payload; // 19 digits for version 0, payloadSymbolCount otherwise
};

// The frame of a typed code. Throws SheetCodeError with one Turkish line for a text that is
// no code, whose checks fail, or that a newer release printed.
TypedFrame typedFrame(std::string_view typed);

} // namespace sheet_code_frame
