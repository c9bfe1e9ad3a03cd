// The windows' font: "MS Sans Serif" at 11 pixels, which here stands for Liberation Sans so
// that every caption fits the control sizes the windows were laid out for.
#pragma once

#include <QFont>

QFont applicationFont();
