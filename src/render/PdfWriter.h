// Writes pages to one PDF file on each page's own paper, fonts embedded. The file is
// written whole or not at all: a failure leaves an earlier file as it was.
#pragma once

#include "report/Report.h"

#include <string>
#include <vector>

namespace report {

// Throws KalemtasError, naming the file and the reason, when it cannot be written.
void writePdf(const std::vector<Report>& pages, const std::string& path);

} // namespace report
