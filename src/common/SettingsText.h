// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a settings file's bytes are settings at all: short UTF-8 text of "[section]",
// "key=value", comment and blank lines. Anything else (a file damaged, or not ours) is left
// to the user: nothing is read from it and nothing is written over it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Far more than the teacher's name and every window's choices take.
inline constexpr std::size_t settingsTextLimit = 64 * 1024;

bool isSettingsText(std::string_view bytes);

// What can still be read from a damaged settings file: its lines that are settings, each
// whole, in their order, as long as they stay within the limit; the rest is left out.
std::string readableSettings(std::string_view bytes);
