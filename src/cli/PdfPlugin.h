// SPDX-License-Identifier: GPL-3.0-or-later
// kalemtas-sheet's PDF part, a module of its own (kalemtas-sheet-pdf.so) that the program loads
// only when a PDF is asked for: JSON and text runs start without Qt, as a plain program does.
// The module starts Qt Gui (without a screen) when it is loaded and ends it when its
// PdfPlugin is destroyed.
#pragma once

#include "cli/SheetCommand.h"

#include <memory>
#include <string>

namespace cli {

class PdfPlugin {
public:
    virtual ~PdfPlugin() = default;
    // Opens the PDF that --output names ("-" and "/dev/stdout": standard output); throws
    // KalemtasError when its file cannot be made.
    virtual std::unique_ptr<PdfPages> open(const std::string& path) = 0;
};

// The module's one exported function, of type PdfPluginEntry, is named so. It gets the
// program's arguments (for Qt, which keeps them) and the version the program was built as,
// and returns nullptr when the module was built as another.
inline constexpr const char* pdfPluginEntryName = "kalemtas_sheet_pdf_plugin";
using PdfPluginEntry = PdfPlugin* (*)(int& argc, char** argv, const char* version);

// The module's file name, beside the program in the build folder and in the installed folder.
inline constexpr const char* pdfPluginFileName = "kalemtas-sheet-pdf.so";

} // namespace cli
