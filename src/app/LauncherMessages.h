// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's two information messages: the dedication ("Hakkında") and the note to the
// reader ("Tıkla!"). Plain texts, lines separated by line feeds.
#pragma once

#include <string>

std::string aboutMessage();
std::string clickMessage();
