#include "gui/PaperSettings.h"

#include <QSettings>

namespace {

const QString showSheetCodeKey = QStringLiteral("paper/showSheetCode");

QSettings userSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kalemtas"),
                     QStringLiteral("Kalemtas"));
}

} // namespace

// Anything but a stored "false" prints the code: a damaged file gives the first day's paper.
bool showSheetCode() {
    const QVariant value = userSettings().value(showSheetCodeKey);
    return value.toString() != QStringLiteral("false");
}

void setShowSheetCode(bool show) {
    userSettings().setValue(showSheetCodeKey, show);
}
