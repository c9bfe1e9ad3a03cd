#include "gui/AppFont.h"

#include "report/ReportFonts.h"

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

QFont narrowedToFit(QFont font, const QString& text, int room) {
    constexpr int minimumStretch = 80; // percent of the natural width
    int stretch = 100;
    while (stretch > minimumStretch && QFontMetrics(font).horizontalAdvance(text) > room) {
        stretch -= 2;
        font.setStretch(stretch);
    }
    return font;
}
