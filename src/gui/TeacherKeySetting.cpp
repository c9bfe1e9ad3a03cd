// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/TeacherKeySetting.h"

#include "gui/RememberedChoices.h"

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
}
