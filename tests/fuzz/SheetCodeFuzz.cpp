// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the sheet code's decoder, whatever the bytes, either refuses them with a
// one-line SheetCodeError or gives content whose own code is the typed symbols.
#include "common/SheetCodeText.h"
#include "sheet/SheetCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The typed symbols as the printed form writes them: upper case, no blanks, no dashes.
std::string bareSymbols(const std::string& typed) {
    std::string bare;
    for (const char c : typed) {
        if (c != ' ' && c != '-') {
            bare += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return bare;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    try {
        const SheetCodeContent content = decodeSheetCode(typed);
        std::string code = encodeSheetCode(content);
        std::erase(code, '-');
        if (code != bareSymbols(typed)) {
            std::abort();
        }
    } catch (const SheetCodeError& error) {
        if (std::string(error.what()).find('\n') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
