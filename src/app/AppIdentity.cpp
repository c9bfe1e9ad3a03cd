// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIdentity.h"

#include <QApplication>
#include <QDir>

QIcon kalemtasIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList({QStringLiteral("kalemtas-*.png")})) {
        icon.addFile(folder.filePath(name));
    }
    return icon;
}

void setApplicationIdentity() {
    QApplication::setWindowIcon(kalemtasIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("kalemtas"));
}
