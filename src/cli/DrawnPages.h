// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a --format pdf run kept as drawings, for a front end that makes its PDF, its
// print and its preview itself (the web page): the same pages as the program's PDF file, in
// the same order, nothing written anywhere.
#pragma once

#include "cli/SheetCommand.h"
#include "drawing/PageDrawing.h"

#include <string>
#include <vector>

namespace cli {

class DrawnPages : public PdfPages {
public:
    // The pages go to `kept` as they come; a failed run leaves it empty.
    explicit DrawnPages(std::vector<report::PageDrawing>& kept) : kept_(kept) {}

    void add(const report::Report& page) override;
    void commit() override;
    [[noreturn]] void fail(int error) override;
    [[noreturn]] void abandon(const std::string& message) override;

private:
    std::vector<report::PageDrawing>& kept_;
};

// "A4" or "A5" for a drawing of that paper (within a tenth of a millimetre), else the size
// as "WIDTHxHEIGHTmm".
std::string paperName(const report::PageDrawing& drawing);

} // namespace cli
