// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's key in the page: entered once (or made anew) and kept in the module's memory
// for the visit. Every code the page prints is tagged under it, and it opens the keys of the
// pupils' codes it tagged, in the sessions and in the command line in the page alike.
#include "common/TeacherKey.h"
#include "web/PageSession.h"
#include "web/ValueConversion.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;

val useKey(const TeacherKey& key) {
    web::useTeacherKey(key);
    val result = val::object();
    result.set("key", key.text());
    return result;
}

// { ok, key }: the typed key in its printed form, or the one line that refuses it.
val setTeacherKey(const std::string& typed) {
    return web::answered([&] { return useKey(TeacherKey::typed(typed)); });
}

// { ok, key }: a new key, for a teacher who has none yet.
val newTeacherKey() {
    return web::answered([] { return useKey(TeacherKey::made()); });
}

void forgetTeacherKey() {
    web::useTeacherKey(std::nullopt);
}

} // namespace

EMSCRIPTEN_BINDINGS(kalemtas_teacher_key) {
    emscripten::function("setTeacherKey", &setTeacherKey);
    emscripten::function("newTeacherKey", &newTeacherKey);
    emscripten::function("forgetTeacherKey", &forgetTeacherKey);
}
