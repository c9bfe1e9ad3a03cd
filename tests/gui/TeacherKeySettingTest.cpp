// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key in the settings file: made once, the same on every later run, kept in a
// file that only the user can read, and a damaged one replaced rather than trusted.
#include "gui/TeacherKeySetting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

TEST(TeacherKeySetting, IsMadeOnceAndKeptWhereOnlyTheUserReadsIt) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("Kalemtas.ini").toStdString();
    {
        std::ofstream earlier(file);
        earlier << "[General]\nteacher=Ayşe\n";
    }
    const TeacherKey made = rememberedTeacherKey(file);
    EXPECT_EQ(rememberedTeacherKey(file), made);
    EXPECT_EQ(QFile::permissions(QString::fromStdString(file)) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                   QFileDevice::WriteOther),
              QFileDevice::Permissions());

    const TeacherKey entered = TeacherKey::made();
    rememberTeacherKey(file, entered);
    EXPECT_EQ(rememberedTeacherKey(file), entered);

    {
        std::ofstream damaged(file);
        damaged << "[General]\nteacherKey=ABCD\n";
    }
    const TeacherKey fresh = rememberedTeacherKey(file);
    EXPECT_EQ(rememberedTeacherKey(file), fresh);
}
