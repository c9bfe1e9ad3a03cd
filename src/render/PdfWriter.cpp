// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PdfWriter.h"

#include "common/RoomForQt.h"
#include "render/Renderer.h"

#include <QString>

#include <cerrno>
#include <new>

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
    : path_(path), file_(path), writer_(std::make_unique<QPdfWriter>(&file_)),
      pages_(*writer_, pdfPaper(*writer_)) {
    stampSourceDate(file_);
    writer_->setCreator(QStringLiteral("Kalemtas"));
}

PdfFile::PdfFile(StandardOutput output)
    : path_("-"), file_(output), writer_(std::make_unique<QPdfWriter>(&file_)),
      pages_(*writer_, pdfPaper(*writer_)) {
    stampSourceDate(file_);
    writer_->setCreator(QStringLiteral("Kalemtas"));
}

PdfFile::~PdfFile() {
    pages_.giveUp();
    if (pages_.broken()) {
        // The writer's engine is in no state to be destroyed: it goes with the process.
        static_cast<void>(writer_.release());
    }
}

void PdfFile::add(const Report& page) {
    bool painted = false;
    try {
        memory::requireRoomForQt();
        if (!pages_.started()) {
            writer_->setTitle(QString::fromStdString(page.documentTitle()));
        }
        painted = pages_.add(page);
    } catch (const std::bad_alloc&) {
        file_.fail(ENOMEM);
    }
    if (!painted) {
        throw fileWriteError(path_, "PDF çizimi başlatılamadı");
    }
    // A full disk stops the run at the page that met it, not after painting all the rest.
    file_.throwIfFailed();
}

void PdfFile::commit() {
    if (!pages_.started()) {
        throw fileWriteError(path_, "yazılacak sayfa yok");
    }
    try {
        // Ending writes the document's last part, which needs memory too.
        memory::requireRoomForQt();
        pages_.end();
    } catch (const std::bad_alloc&) {
        file_.fail(ENOMEM);
    }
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
