// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's key in kalemtas-sheet's environment for the life of the object, as a teacher
// who opens pupils' keys on the command line sets it.
#pragma once

#include "common/TeacherKey.h"

#include <cstdlib>

class TeacherKeyEnvironment {
public:
    explicit TeacherKeyEnvironment(const TeacherKey& key) {
        ::setenv("KALEMTAS_OGRETMEN_ANAHTARI", key.text().c_str(), 1);
    }
    ~TeacherKeyEnvironment() { ::unsetenv("KALEMTAS_OGRETMEN_ANAHTARI"); }
    TeacherKeyEnvironment(const TeacherKeyEnvironment&) = delete;
    TeacherKeyEnvironment& operator=(const TeacherKeyEnvironment&) = delete;
};
