// The side-by-side window's choices kept between runs, in the user's configuration folder
// (organisation and application "Kalemtas"): the encoding of Kalemtas.txt. A value that is
// missing, unreadable or unknown gives Windows-1254, the file as it always was.
#pragma once

#include "sidebyside/TextSheetFile.h"

TextEncoding savedTextEncoding();
void saveTextEncoding(TextEncoding encoding);
