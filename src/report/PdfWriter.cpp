#include "report/PdfWriter.h"

#include "common/Errors.h"

namespace report {

void writePdf(const std::vector<Report>&, const std::string& path) {
    throw KalemtasError("'" + path + "': PDF yazımı henüz yok");
}

} // namespace report
