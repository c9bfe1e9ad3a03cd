// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TeacherKey.h"

#include "common/ReedSolomon31.h"
#include "common/SheetCodeText.h"

#include <random>
#include <vector>

namespace {

// Makes, reads and prints a key that is held as its 14 random symbols alone. The two check symbols
// are verified and dropped when a typed text comes in, and computed again when the key is printed.
// A typed text must pass the reading, the length and the checks, in that order, before its symbols
// are copied into a key.
constexpr std::size_t typedSymbolCount = TeacherKey::randomSymbolCount + 2;

} // namespace

TeacherKey TeacherKey::made() {
    // std::random_device reads the system's random source (getrandom on Linux).
    std::random_device source;
    std::uniform_int_distribution<int> symbol(0, sheet_code_text::base - 1);
    TeacherKey key;
    // No key is all zero: that is the hash key of codes made without a teacher's key.
    while (key == TeacherKey{}) {
        for (int& value : key.symbols_) {
            value = symbol(source);
        }
    }
    return key;
}

TeacherKey TeacherKey::typed(std::string_view text) {
    std::vector<int> symbols;
    try {
        symbols = sheet_code_text::typedSymbols(text);
    } catch (const SheetCodeError&) {
        // An unreadable text then fails the length test below and gets the same message as one of
        // the wrong length.
        symbols.clear();
    }
    if (symbols.size() != typedSymbolCount) {
        throw TeacherKeyError("Öğretmen anahtarı 16 karakterdir ve içinde 0, O, 1, I, L yoktur: "
                              "yazılan bir öğretmen anahtarı değil.");
    }
    if (!reed_solomon_31::checksHold(symbols)) {
        throw TeacherKeyError("Öğretmen anahtarı yanlış yazılmış: denetim karakterleri tutmuyor.");
    }
    TeacherKey key;
    for (std::size_t i = 0; i < randomSymbolCount; ++i) {
        key.symbols_[i] = symbols[i];
    }
    // Holds typed keys to the rule that made() follows.
    if (key == TeacherKey{}) {
        throw TeacherKeyError("Bu bir öğretmen anahtarı değil.");
    }
    return key;
}

std::string TeacherKey::text() const {
    std::vector<int> symbols(symbols_.begin(), symbols_.end());
    const std::vector<int> checks = reed_solomon_31::checkSymbols(symbols);
    symbols.insert(symbols.end(), checks.begin(), checks.end());
    return sheet_code_text::groupedText(symbols);
}

SipHashKey TeacherKey::hashKey() const {
    // Starts at zero, so that any bytes past the 14 symbols are the same each time.
    SipHashKey bytes{};
    for (std::size_t i = 0; i < randomSymbolCount; ++i) {
        bytes[i] = static_cast<std::uint8_t>(symbols_[i]);
    }
    return bytes;
}
