// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebyside/SideBySideSettings.h"

#include "gui/RememberedChoices.h"

#include <QString>

#include <optional>

namespace {

const QString encodingKey = QStringLiteral("yanYana/kodlama");

} // namespace

// Kept in the one settings file, through the guard that never writes over a damaged one.
TextEncoding savedTextEncoding() {
    const std::optional<QString> value = rememberedText(userSettingsFile(), encodingKey);
    if (!value) {
        return TextEncoding::Windows1254;
    }
    return encodingNamed(value->toStdString()).value_or(TextEncoding::Windows1254);
}

void saveTextEncoding(TextEncoding encoding) {
    const std::string_view name = encodingName(encoding);
    rememberTexts(
        userSettingsFile(),
        {{encodingKey, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))}});
}
