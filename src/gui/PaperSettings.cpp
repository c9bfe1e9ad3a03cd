// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/PaperSettings.h"

#include "gui/RememberedChoices.h"

#include <QString>

#include <optional>

namespace {

const QString showSheetCodeKey = QStringLiteral("paper/showSheetCode");

} // namespace

// Anything but a stored "false" prints the code: a damaged file gives the first day's paper.
// The one settings file is read and written through the guard that never writes over a
// damaged file.
bool showSheetCode() {
    const std::optional<QString> value = rememberedText(userSettingsFile(), showSheetCodeKey);
    return !value || *value != QStringLiteral("false");
}

void setShowSheetCode(bool show) {
    rememberTexts(userSettingsFile(),
                  {{showSheetCodeKey, show ? QStringLiteral("true") : QStringLiteral("false")}});
}
