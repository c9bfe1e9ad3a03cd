// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' font: "MS Sans Serif" at 11 pixels, which here stands for Liberation Sans so
// that every caption fits the control sizes the windows were laid out for.
#pragma once

#include <QFont>
#include <QString>

QFont applicationFont();

// A font that names a Windows family ("Comic Sans MS" for the publisher panel); it is drawn
// in the face that the sheets use for that family.
QFont windowsFont(const QString& family, int pixelSize);

// The font in which a text (its widest line) fits the room that a window gives it: the font
// itself when it fits, else with spaces a pixel narrower, then a pixel or two smaller. Never
// stretched: a stretched font draws the dots of Ö and İ so light at 11 px that they merge
// into the letter. Where nothing fits, the smallest with the narrower spaces.
QFont fittedFont(const QFont& font, const QString& text, int room);
