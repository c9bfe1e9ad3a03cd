// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/RememberedChoices.h"

#include "common/SettingsText.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A missing file is usable: the first write creates it. Anything else in its place must be
// a regular file that reads as settings; it is never opened otherwise, so that a pipe or a
// device cannot hold the program up.
bool usableFile(const QString& path) {
    // userSettingsFile() returns an empty path when there is no configuration folder; reads then
    // give nothing and writes do nothing.
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone looks missing; the second test keeps
    // it from passing as a file still to be created.
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    if (!info.isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // One byte past the limit is asked for, so that an oversized file reaches the check longer
    // than the limit while the read stays bounded.
    const QByteArray bytes = file.read(static_cast<qint64>(settingsTextLimit) + 1);
    return isSettingsText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Applied both on reading and on writing, so that no text is stored which rememberedText would
// then refuse. The length counts UTF-16 units, a line break or tab is a control character, and an
// empty text passes.
bool isPlainText(const QString& text) {
    return text.size() <= rememberedTextLimit &&
           std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

std::string userSettingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) {
        return {};
    }
    return (folder + QStringLiteral("/Kalemtas/Kalemtas.ini")).toStdString();
}

std::optional<QString> rememberedText(const std::string& file, const QString& key) {
    const QString path = QString::fromStdString(file);
    if (!usableFile(path)) {
        return std::nullopt;
    }
    const QVariant value = QSettings(path, QSettings::IniFormat).value(key);
    // A missing key gives an invalid value, and QSettings reads an unquoted value with commas as a
    // string list; both fail the type test.
    if (value.typeId() != QMetaType::QString || !isPlainText(value.toString())) {
        return std::nullopt;
    }
    return value.toString();
}

void rememberTexts(const std::string& file, const std::vector<std::pair<QString, QString>>& texts) {
    const QString path = QString::fromStdString(file);
    if (!usableFile(path)) {
        return;
    }
    // The values are written out together when this object is destroyed at the end of the
    // function.
    QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, text] : texts) {
        if (isPlainText(text)) {
            settings.setValue(key, text);
        }
    }
}

std::optional<std::string> repairSettingsFile(const std::string& file) {
    const QString path = QString::fromStdString(file);
    const QFileInfo info(path);
    // Renaming a link would move the link and not the file it points to, so links are left alone.
    if (path.isEmpty() || info.isSymLink() || !info.isFile()) {
        return std::nullopt;
    }
    QFile damaged(path);
    if (!damaged.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Far more than the program ever writes; what lies past it is not read.
    const QByteArray bytes = damaged.read(static_cast<qint64>(settingsTextLimit) * 16);
    // Closed before the rename below, because Windows does not rename a file that is held open.
    damaged.close();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (isSettingsText(text)) {
        return std::nullopt;
    }
    QString aside = path + QStringLiteral(".bozuk");
    // With ".bozuk" and ".bozuk2" taken, the loop stops at ".bozuk3". A link without a target also
    // counts as taken, which exists() alone would miss.
    for (int i = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++i) {
        aside = path + QStringLiteral(".bozuk") + QString::number(i);
    }
    if (!QFile::rename(path, aside)) {
        return std::nullopt;
    }
    const std::string readable = readableSettings(text);
    QFile repaired(path);
    if (!repaired.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        repaired.write(readable.data(), static_cast<qint64>(readable.size())) !=
            static_cast<qint64>(readable.size())) {
        // After a short write the partial file has to go first, since QFile::rename does not
        // replace an existing file; then the damaged one gets its own name back.
        repaired.remove();
        QFile::rename(aside, path);
        return std::nullopt;
    }
    return "Ayarlar dosyası bozulmuştu: okunabilen ayarlar alındı, bozuk dosya \"" +
           aside.toStdString() + "\" adıyla saklandı.";
}

QString controlKey(const QString& window, const QString& control) {
    // QSettings takes the part before the first slash as the INI section, so the choices of all
    // windows share the section "windows".
    return QStringLiteral("windows/") + window + QLatin1Char('/') + control;
}
