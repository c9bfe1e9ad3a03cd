// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SipHash.h"

#include <bit>
#include <cstddef>

namespace {

// The little-endian word of up to eight bytes.
std::uint64_t littleEndian(const std::uint8_t* bytes, std::size_t count) {
    // Built by shifts, the word is the same on every machine and the bytes need no alignment: 01
    // 02 gives 0x0201. A count of 0 gives 0; more than 8 would shift too far.
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) {
        word |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return word;
}

struct State {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }

    // The word enters v3 before the two rounds and v0 after them; both the order and the number of
    // rounds are part of the hash.
    void absorb(std::uint64_t word) {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    }
};

} // namespace

std::uint64_t sipHash24(const SipHashKey& key, std::string_view message) {
    const std::uint64_t k0 = littleEndian(key.data(), 8);
    const std::uint64_t k1 = littleEndian(key.data() + 8, 8);
    State state{.v0 = k0 ^ 0x736f6d6570736575ULL,
                .v1 = k1 ^ 0x646f72616e646f6dULL,
                .v2 = k0 ^ 0x6c7967656e657261ULL,
                .v3 = k1 ^ 0x7465646279746573ULL};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message.data());
    // For 19 bytes this is 16, leaving 3 for the last word. At most 7 are ever left, so its top
    // byte is free for the length; a length divisible by 8 still gets that word.
    const std::size_t whole = message.size() / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8) {
        state.absorb(littleEndian(bytes + i, 8));
    }
    // The last word: the remaining bytes and the message's length in its top byte.
    state.absorb(littleEndian(bytes + whole, message.size() - whole) |
                 (static_cast<std::uint64_t>(message.size() & 0xff) << 56));
    // Sets the end apart from the words absorbed before it; the four closing rounds are the 4 in
    // the name.
    state.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) {
        state.round();
    }
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}
