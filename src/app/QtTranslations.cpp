// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Installs the translator only after a successful load. Qt keeps just the pointer, so the
// translator must outlive its use.
bool installTurkishQtTranslations(QTranslator& translator) {
    return translator.load(QStringLiteral("qtbase_tr"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}
