// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop knows the program by: every window's icon, and the menu entry's name,
// by which window lists and panels match the windows to the entry and its icon.
#pragma once

#include <QIcon>

// The program's icon in each size drawn at build time (PNG, so no SVG plugin is needed).
QIcon kalemtasIcon();

// Sets the icon of every window and the desktop file name ("kalemtas"). Call after the
// application object exists and before the first window is shown.
void setApplicationIdentity();
