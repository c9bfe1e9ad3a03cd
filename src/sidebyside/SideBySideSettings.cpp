/*
 * Keeps one value in the user's native settings: the name of a text encoding, written by one
 * function and turned back by the other. Each call opens its own QSettings.
 */
#include "sidebyside/SideBySideSettings.h"

#include <QSettings>

namespace {

constexpr const char* encodingKey = "yanYana/kodlama";

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kalemtas"),
                     QStringLiteral("Kalemtas"));
}

} // namespace

TextEncoding savedTextEncoding() {
    const QSettings stored = settings();
    const QVariant value = stored.value(encodingKey);
    // The status is asked after the read, so that a failure met while reading also gives the
    // default.
    if (stored.status() != QSettings::NoError || !value.canConvert<QString>()) {
        return TextEncoding::Windows1254;
    }
    return encodingNamed(value.toString().toStdString()).value_or(TextEncoding::Windows1254);
}

void saveTextEncoding(TextEncoding encoding) {
    QSettings stored = settings();
    const std::string_view name = encodingName(encoding);
    stored.setValue(encodingKey,
                    QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}
