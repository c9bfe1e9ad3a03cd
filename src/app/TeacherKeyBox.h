// SPDX-License-Identifier: GPL-3.0-or-later
// "Öğretmen anahtarı" in the launcher: shows the teacher's key, so that the teacher can write
// it down and enter it on another computer, and takes another computer's key in its place,
// once the teacher has typed it rightly and said Yes.
#pragma once

#include "common/Dialogs.h"
#include "common/TeacherKey.h"

#include <optional>

// The key the teacher entered and confirmed in place of `current`; none when the teacher
// kept it (Cancel, the same key, or a mistyped one, which is told in one line).
std::optional<TeacherKey> askTeacherKey(Dialogs& dialogs, const TeacherKey& current);
