#include "gui/OpenFile.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void openWithAssociatedProgram(const std::string& path) {
    const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}
