#include "gui/AppFont.h"

#include <QFontMetrics>

QFont applicationFont() {
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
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
