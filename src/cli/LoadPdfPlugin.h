// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads kalemtas-sheet's PDF module: beside the program (the build folder), else in
// the folder it is installed in, relative to the program's own.
#pragma once

#include "cli/PdfPlugin.h"

#include <memory>
#include <string>

namespace cli {

// Loads the module and starts it. Throws KalemtasError naming the PDF (path, as --output
// gives it) and what went wrong when the module is missing, cannot be loaded or is not this
// version's. The module stays loaded until the program ends.
std::unique_ptr<PdfPlugin> loadPdfPlugin(int& argc, char** argv, const std::string& path);

} // namespace cli
