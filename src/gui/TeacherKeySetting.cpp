// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/TeacherKeySetting.h"

#include "gui/RememberedChoices.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString teacherKeyName = QStringLiteral("teacherKey");

} // namespace

TeacherKey rememberedTeacherKey(const std::string& settingsFile) {
    if (const std::optional<QString> text = rememberedText(settingsFile, teacherKeyName)) {
        try {
            return TeacherKey::typed(text->toStdString());
        } catch (const TeacherKeyError&) {
            // Not a key the program wrote: a new one takes its place.
        }
    }
    const TeacherKey made = TeacherKey::made();
    rememberTeacherKey(settingsFile, made);
    return made;
}

void rememberTeacherKey(const std::string& settingsFile, const TeacherKey& key) {
    rememberTexts(settingsFile, {{teacherKeyName, QString::fromStdString(key.text())}});
    // A secret: the file that holds it is the user's alone from now on (later writes keep
    // its permissions). A link is left as it is, since its target may be another's.
    const QString path = QString::fromStdString(settingsFile);
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink()) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
