// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SheetCodeFrame.h"

#include "common/ReedSolomon31.h"
#include "common/SheetCodeText.h"
#include "common/Text.h"

#include <stdexcept>

namespace sheet_code_frame {

std::string framedCode(const std::vector<int>& payload, int version) {
    if (payload.size() != payloadSymbolCount) {
        throw std::logic_error("a sheet code's payload has 21 symbols");
    }
    // The version goes in before the check symbols are computed, so they guard it as well: 1 + 21
    // + 2 = 24 symbols, printed as six groups of four.
    std::vector<int> symbols = {version};
    symbols.insert(symbols.end(), payload.begin(), payload.end());
    const std::vector<int> checks = reed_solomon_31::checkSymbols(symbols);
    symbols.insert(symbols.end(), checks.begin(), checks.end());
    return sheet_code_text::groupedText(symbols);
}

TypedFrame typedFrame(std::string_view typed) {
    std::vector<int> symbols = sheet_code_text::typedSymbols(typed);
    // Length alone marks the older frame. typedDigits reads the text again, tests the weighted
    // check and drops its symbol, which leaves 19 digits.
    if (symbols.size() == sheet_code_text::symbolCount) {
        return {.version = 0, .payload = sheet_code_text::typedDigits(typed)};
    }
    if (symbols.size() != symbolCount) {
        std::string message = "Kâğıt kodu 24 karakterdir; yazılan: ";
        message += decimal(static_cast<long long>(symbols.size()));
        message += " karakter.";
        throw SheetCodeError(message);
    }
    // The checks come before the version, so a mistyped first symbol is reported as a typing
    // mistake, not as a newer release's code.
    if (!reed_solomon_31::checksHold(symbols)) {
        throw SheetCodeError("Kâğıt kodu yanlış yazılmış: denetim karakterleri tutmuyor.");
    }
    const int version = symbols.front();
    if (version > currentVersion) {
        throw SheetCodeError(std::string(newerReleaseMessage));
    }
    // Symbol value 0 (a leading '2') is refused, so version 0 in a result can only mean a
    // 20-symbol code.
    if (version < 1) {
        throw SheetCodeError("Kâğıt kodu hiçbir kâğıda karşılık gelmiyor.");
    }
    return {.version = version,
            .payload = std::vector<int>(symbols.begin() + 1, symbols.end() - 2)};
}

} // namespace sheet_code_frame
