// The windows' font: "MS Sans Serif" at 11 pixels, which here stands for Liberation Sans so
// that every caption fits the control sizes the windows were laid out for.
#pragma once

#include <QFont>
#include <QString>

QFont applicationFont();

// A font that names a Windows family ("Comic Sans MS" for the publisher panel); it is drawn
// in the face that the sheets use for that family.
QFont windowsFont(const QString& family, int pixelSize);

// The stand-in is a little wider than the original font, so a text may not fit the room the
// windows give it; the font is then set narrower (down to 80 % of its width), never cut.
QFont narrowedToFit(QFont font, const QString& text, int room);
