// SPDX-License-Identifier: GPL-3.0-or-later
// A side-by-side preparation written as its lines are drawn, none of them held, so that the
// memory it takes is the same for ten lines or a billion: the text file's bytes, as the window
// writes Kalemtas.txt, or the command line's JSON object.
#pragma once

#include "common/Random.h"
#include "sidebyside/SideBySideSheet.h"
#include "sidebyside/TextSheetFile.h"

#include <functional>
#include <string_view>

using ByteSink = std::function<void(std::string_view bytes)>;

// Which lines a text stream holds: the problems, or their key lines alone.
enum class StreamedLines { Problems, Keys };

// The text file's bytes, line by line. Throws as readSideBySideInputs() before any byte.
void streamSideBySideText(const SideBySideKind& kind, const SideBySideInputs& inputs,
                          Random& random, TextEncoding encoding, StreamedLines lines,
                          const ByteSink& write);

// The JSON object on one line: "window", "lines", then "code" unless it is empty, then with the
// key "keyCode" unless it is empty and "keyLines". The key lines come from the same lines drawn
// again from the same state. Throws as readSideBySideInputs() before any byte.
void streamSideBySideJson(const SideBySideKind& kind, const SideBySideInputs& inputs,
                          Random& random, std::string_view code, std::string_view keyCode,
                          bool withKey, const ByteSink& write);
