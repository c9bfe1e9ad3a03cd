// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the text sheet's Windows-1254 encoder against the C library's own converter,
// which takes or refuses each byte string exactly when ours does, with the same bytes.
#include "common/Errors.h"
#include "common/Text.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iconv.h>
#include <optional>
#include <string>

namespace {

std::optional<std::string> reference(const std::string& utf8) {
    static const iconv_t converter = iconv_open("WINDOWS-1254", "UTF-8");
    if (converter == iconv_t(-1)) {
        std::abort();
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string in = utf8;
    std::string out(utf8.size() + 1, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    if (iconv(converter, &from, &left, &to, &room) == std::size_t(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - room);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> expected = reference(text);
    std::optional<std::string> encoded;
    try {
        encoded = toWindows1254(text);
    } catch (const KalemtasError&) {
    }
    if (encoded != expected) {
        std::abort();
    }
    // Whatever the bytes, the text as a message shows is one line of valid UTF-8.
    const std::string shown = shownText(text);
    if (shown.find('\n') != std::string::npos || !isValidUtf8(shown)) {
        std::abort();
    }
    return 0;
}
