#include "report/PdfWriter.h"

#include "common/Errors.h"
#include "report/Renderer.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

namespace report {

namespace {

[[noreturn]] void fail(const std::string& path, const QString& reason) {
    throw KalemtasError("'" + path + "' PDF dosyası yazılamadı: " + reason.toStdString());
}

} // namespace

void writePdf(const std::vector<Report>& pages, const std::string& path) {
    if (pages.empty()) {
        fail(path, QStringLiteral("yazılacak sayfa yok"));
    }
    // The pages go to a temporary file beside the target, which replaces it only when all
    // of them are written: a failure leaves an earlier file as it was.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        fail(path, file.errorString());
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Kalemtas"));
        writer.setTitle(QString::fromStdString(pages.front().name));
        writer.setPageLayout(paperLayout(pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            fail(path, QStringLiteral("PDF çizimi başlatılamadı"));
        }
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(paperLayout(pages[i]));
                writer.newPage();
            }
            paintReport(painter, pages[i]);
        }
        painter.end();
    }
    if (!file.commit()) {
        fail(path, file.errorString());
    }
}

} // namespace report
