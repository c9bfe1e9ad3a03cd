// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key in the user's settings file ("teacherKey"), made on first use; the file
// is then readable by the user alone. Where the file cannot be written, the key made serves
// the run alone. It is shown to the teacher only
// when asked for, never written on a sheet and never logged.
#pragma once

#include "common/TeacherKey.h"

#include <string>

// The key kept in the file, or a new one, kept there from now on.
TeacherKey rememberedTeacherKey(const std::string& settingsFile);

// Keeps the key in the file in place of the one there.
void rememberTeacherKey(const std::string& settingsFile, const TeacherKey& key);
