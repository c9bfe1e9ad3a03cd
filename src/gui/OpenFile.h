// Opens a file in the program that the desktop associates with its type. A failure to
// open it is not reported: the file is already written and stays where it is.
#pragma once

#include <string>

void openWithAssociatedProgram(const std::string& path);
