// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PdfWriter.h"

#include "render/Renderer.h"

#include <QString>

namespace report {

namespace {

PaperSetter pdfPaper(QPdfWriter& writer) {
    return [&writer](const Report& page) { writer.setPageLayout(paperLayout(page)); };
}

// Reproducible files: the creation date is SOURCE_DATE_EPOCH's when it is set.
void stampSourceDate(WholeFileDevice& file) {
    if (const auto digits = sourceDateDigitsFromEnvironment()) {
        file.stampCreationDate(*digits);
    }
}

} // namespace

PdfFile::PdfFile(const std::string& path)
    : path_(path), file_(path), writer_(&file_), pages_(writer_, pdfPaper(writer_)) {
    stampSourceDate(file_);
    writer_.setCreator(QStringLiteral("Kalemtas"));
}

PdfFile::PdfFile(StandardOutput output)
    : path_("-"), file_(output), writer_(&file_), pages_(writer_, pdfPaper(writer_)) {
    stampSourceDate(file_);
    writer_.setCreator(QStringLiteral("Kalemtas"));
}

void PdfFile::add(const Report& page) {
    if (!pages_.started()) {
        writer_.setTitle(QString::fromStdString(page.documentTitle()));
    }
    if (!pages_.add(page)) {
        throw fileWriteError(path_, "PDF çizimi başlatılamadı");
    }
    // A full disk stops the run at the page that met it, not after painting all the rest.
    file_.throwIfFailed();
}

void PdfFile::commit() {
    if (!pages_.started()) {
        throw fileWriteError(path_, "yazılacak sayfa yok");
    }
    pages_.end();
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
