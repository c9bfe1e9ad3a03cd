// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard habits that teachers bring from Windows: Enter presses the focused button, and
// Tab walks a window's controls from top to bottom. Qt keeps the first for dialogs and
// follows the order in which controls were made for the second.
#pragma once

class QPushButton;
class QWidget;

// Enter and Return press the button while it has the focus, as Space does.
void pressWithEnter(QPushButton* button);

// Tab goes through the window's controls from top to bottom, and left to right along a row.
void orderTabsTopToBottom(QWidget* window);
