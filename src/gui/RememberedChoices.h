// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own settings file, where the program keeps the teacher's name and each window's
// last choices between runs ("teacher", "windows/<window>/<control>"). A file that is not
// settings (damaged, a folder, unreadable) is read as empty and never written over, unless
// repairSettingsFile could keep what it could read of it; a write that fails is let go, since
// the program runs as well without it.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Kalemtas/Kalemtas.ini under the user's configuration folder, the file of QSettings'
// organisation and application "Kalemtas" in IniFormat.
std::string userSettingsFile();

// The longest text the program takes back from the file: longer ones were never its own.
inline constexpr qsizetype rememberedTextLimit = 255;

// The text under `key`, or none when the file has none that the program could have written:
// missing, not text, longer than the limit, or with control characters.
std::optional<QString> rememberedText(const std::string& file, const QString& key);

// Writes the texts under their keys together, when the file is settings or missing; a text
// that would not be taken back is left out.
void rememberTexts(const std::string& file, const std::vector<std::pair<QString, QString>>& texts);

// A regular settings file with damaged lines, found at start-up: the damaged file is kept
// beside it under another name ("Kalemtas.ini.bozuk", or "….bozuk2" …), what can be read of
// it takes its place, and the one sentence that tells the teacher so is returned. Nothing
// for a file that is missing, sound, not a regular file or not readable, and when the file
// cannot be set aside (it is then left as it is, and never written over).
std::optional<std::string> repairSettingsFile(const std::string& file);

// The key of one control of a window: "windows/TFormKalemtasAltAlta/ComboBox1".
QString controlKey(const QString& window, const QString& control);
