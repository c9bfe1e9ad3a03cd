// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the sheet code's decoder, whatever the bytes, either refuses them with a
// one-line SheetCodeError or gives content whose own code brings it back (and is the typed
// symbols, for a pupil's code or a key code: a pupil's code keeps its tag).
#include "common/SheetCodeFrame.h"
#include "common/SheetCodeText.h"
#include "sheet/SheetCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    try {
        const SheetCodeContent content = decodeSheetCode(typed);
        const std::string code =
            content.pupilTag ? encodePupilCode(content, std::nullopt) : encodeSheetCode(content);
        if (!(decodeSheetCode(code) == content)) {
            std::abort();
        }
        const std::vector<int> symbols = sheet_code_text::typedSymbols(typed);
        if (symbols.size() == sheet_code_frame::symbolCount &&
            symbols.front() != sheet_code_frame::firstVersion &&
            code != sheet_code_text::groupedText(symbols)) {
            std::abort();
        }
    } catch (const SheetCodeError& error) {
        if (std::string(error.what()).find('\n') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
