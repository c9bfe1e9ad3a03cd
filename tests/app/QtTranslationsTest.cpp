// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

// Installs Qt's Turkish texts, looks one up by its context and source text, then removes the
// translator so that later tests run without it.
TEST(QtTranslations, GiveQtsOwnButtonsTheirTurkishTexts) {
    QTranslator translator;
    ASSERT_TRUE(installTurkishQtTranslations(translator));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("İptal"));
    QCoreApplication::removeTranslator(&translator);
}
