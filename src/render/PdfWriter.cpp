#include "render/PdfWriter.h"

#include "render/Renderer.h"

#include <QString>

namespace report {

PdfFile::PdfFile(const std::string& path) : path_(path), file_(path), writer_(&file_) {
    writer_.setCreator(QStringLiteral("Kalemtas"));
}

PdfFile::PdfFile(StandardOutput output) : path_("-"), file_(output), writer_(&file_) {
    writer_.setCreator(QStringLiteral("Kalemtas"));
}

void PdfFile::add(const Report& page) {
    writer_.setPageLayout(paperLayout(page));
    if (!painter_.isActive()) {
        writer_.setTitle(QString::fromStdString(page.name));
        if (!painter_.begin(&writer_)) {
            throw fileWriteError(path_, "PDF çizimi başlatılamadı");
        }
    } else {
        writer_.newPage();
    }
    paintReport(painter_, page);
    // A full disk stops the run at the page that met it, not after painting all the rest.
    file_.throwIfFailed();
}

void PdfFile::commit() {
    if (!painter_.isActive()) {
        throw fileWriteError(path_, "yazılacak sayfa yok");
    }
    painter_.end();
    file_.commit();
}

void writePdf(const std::vector<Report>& pages, const std::string& path) {
    if (pages.empty()) {
        throw fileWriteError(path, "yazılacak sayfa yok");
    }
    // The pages stream into a temporary file beside the target, which replaces it only when
    // all of them are written: a failure leaves an earlier file as it was.
    PdfFile file(path);
    for (const Report& page : pages) {
        file.add(page);
    }
    file.commit();
}

} // namespace report
