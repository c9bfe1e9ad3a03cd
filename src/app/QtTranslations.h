// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the buttons of message and input boxes) in Turkish, whatever the
// system's language, from the translations that Qt installs (qt6-translations-l10n).
#pragma once

class QTranslator;

// Loads qtbase_tr into the translator and installs it; false when it is not installed.
bool installTurkishQtTranslations(QTranslator& translator);
