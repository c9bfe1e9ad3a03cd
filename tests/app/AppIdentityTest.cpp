// SPDX-License-Identifier: GPL-3.0-or-later
// Every window shows the program's icon, from PNGs in each size the desktop asks for, and
// the application names its menu entry.
#include "app/AppIdentity.h"
#include "app/KalemtasWindows.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(AppIdentity, EveryWindowShowsTheIconInEachSize) {
    setApplicationIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("kalemtas"));

    TestContext t;
    KalemtasWindows windows = createKalemtasWindows(t.context);
    const QIcon icon = windows.FormKalemtasAna->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        // Drawn, not blank: opaque strokes on a transparent ground.
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, size * size / 8) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
}
