// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/OpenFile.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool openWithAssociatedProgram(const std::string& path) {
    // A relative path is resolved against the current directory, since a file URL needs a full
    // path.
    const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}
