#include "render/PdfWriter.h"

#include "render/PageLoop.h"
#include "render/Renderer.h"
#include "render/WholeFileDevice.h"

#include <QPdfWriter>
#include <QString>

namespace report {

void writePdf(const std::vector<Report>& pages, const std::string& path) {
    if (pages.empty()) {
        throw fileWriteError(path, "yazılacak sayfa yok");
    }
    // The pages stream into a temporary file beside the target, which replaces it only when
    // all of them are written: a failure leaves an earlier file as it was.
    WholeFileDevice file(path);
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Kalemtas"));
        writer.setTitle(QString::fromStdString(pages.front().documentTitle()));
        const bool painted = paintPages(writer, pages, [&writer](const Report& page) {
            writer.setPageLayout(paperLayout(page));
        });
        file.throwIfFailed();
        if (!painted) {
            throw fileWriteError(path, "PDF çizimi başlatılamadı");
        }
    }
    file.commit();
}

} // namespace report
