// SPDX-License-Identifier: GPL-3.0-or-later
// SipHash-2-4, the small keyed hash of Aumasson and Bernstein: 64 bits of a message under a
// 128-bit key. Here it ties a pupil's sheet code to the teacher's key; it is no cipher and no
// signature.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using SipHashKey = std::array<std::uint8_t, 16>;

std::uint64_t sipHash24(const SipHashKey& key, std::string_view message);
