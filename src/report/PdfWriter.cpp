/*
 * Writes a list of report pages into one PDF file, or throws a KalemtasError whose Turkish text
 * names the path and the reason. The target is checked before anything is opened; then one painter
 * draws the pages through a PDF writer into a QSaveFile, and the commit at the end puts the result
 * in place. The painter and the writer live in an inner block, so both are finished with the file
 * before that commit.
 */
#include "report/PdfWriter.h"

#include "common/Errors.h"
#include "report/Renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

namespace report {

namespace {

[[noreturn]] void fail(const std::string& path, const QString& reason) {
    throw KalemtasError("'" + path + "' PDF dosyası yazılamadı: " + reason.toStdString());
}

// The reason in Turkish, with the system's own words after it.
[[noreturn]] void failWith(const std::string& path, const QSaveFile& file) {
    QString reason;
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        reason = QStringLiteral("yazma izni yok");
        break;
    case QFileDevice::ResourceError:
        reason = QStringLiteral("diskte yer yok ya da kaynak yetersiz");
        break;
    case QFileDevice::WriteError:
        reason = QStringLiteral("yazma hatası");
        break;
    case QFileDevice::RenameError:
        reason = QStringLiteral("yeni dosya eskisinin yerine konamadı");
        break;
    default:
        reason = QStringLiteral("dosya açılamadı");
        break;
    }
    fail(path, reason + QStringLiteral(" (") + file.errorString() + QStringLiteral(")"));
}

// Runs before the save file is opened, so that a folder's name or a missing folder gets its own
// message instead of the general one from failWith.
void checkTarget(const std::string& path) {
    const QFileInfo target(QString::fromStdString(path));
    if (target.isDir()) {
        fail(path, QStringLiteral("bu ad bir klasörün"));
    }
    if (!target.absoluteDir().exists()) {
        fail(path, QStringLiteral("'%1' klasörü yok").arg(target.absolutePath()));
    }
}

} // namespace

void writePdf(const std::vector<Report>& pages, const std::string& path) {
    if (pages.empty()) {
        fail(path, QStringLiteral("yazılacak sayfa yok"));
    }
    checkTarget(path);
    // The pages go to a temporary file beside the target, which replaces it only when all
    // of them are written: a failure leaves an earlier file as it was.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        failWith(path, file);
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Kalemtas"));
        writer.setTitle(QString::fromStdString(pages.front().documentTitle()));
        // The first page's layout must be set before the painter begins, since begin starts that
        // page. Later pages set theirs before newPage for the same reason.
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
    // A write that failed during the drawing also makes the commit fail, so such errors are
    // reported here.
    if (!file.commit()) {
        failWith(path, file);
    }
}

} // namespace report
