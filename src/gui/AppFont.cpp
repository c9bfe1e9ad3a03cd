// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/AppFont.h"

#include "render/ReportFonts.h"

#include <QFontMetrics>

QFont applicationFont() {
    return windowsFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont windowsFont(const QString& family, int pixelSize) {
    report::useChosenFaces();
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

namespace {

// As a caption draws it: line by line, tabs expanded.
int widestLine(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextExpandTabs, text).width();
}

} // namespace

QFont fittedFont(const QFont& font, const QString& text, int room) {
    if (widestLine(font, text) <= room) {
        return font;
    }
    QFont fitted = font;
    // Only whole pixels: letters moved or scaled by part of a pixel blur the dots of Ö and İ.
    for (int smaller = 0; smaller <= 2; ++smaller) {
        for (const int wordSpacing : {0, -1}) {
            fitted = font;
            fitted.setPixelSize(font.pixelSize() - smaller);
            fitted.setWordSpacing(wordSpacing);
            if (widestLine(fitted, text) <= room) {
                return fitted;
            }
        }
    }
    return fitted;
}
