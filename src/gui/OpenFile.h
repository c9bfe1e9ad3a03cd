// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a file in the program that the desktop associates with its type. Returns false when
// the desktop could not open it; the file is already written and stays where it is.
#pragma once

#include <string>

bool openWithAssociatedProgram(const std::string& path);
