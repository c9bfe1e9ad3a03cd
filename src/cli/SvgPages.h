// SPDX-License-Identifier: GPL-3.0-or-later
// --format svg: the pages that --format pdf would write, as one SVG document through the
// program's file writer (standard output or --output, with the same checks and messages as
// JSON and text). The pages stand one under another, each a nested <svg> of its own paper,
// in millimetres. They are drawn without Qt, so the command needs no PDF module for them.
#pragma once

#include "cli/SheetCommand.h"

#include <memory>
#include <string>

namespace cli {

// The millimetres left between one page and the next.
inline constexpr double svgPageGap = 5;

// Opens the document that --output names (empty, "-" and "/dev/stdout": the descriptor
// standing for standard output); throws KalemtasError when its file cannot be made.
std::unique_ptr<PdfPages> openSvgPages(const std::string& path, int standardOutput);

} // namespace cli
