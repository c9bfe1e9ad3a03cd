// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetCode.h"

#include "registry/WindowRegistry.h"
#include "sheet/SheetCodeVersions.h"

// Every encoding and decoding function below hands this lookup on as its table, so that codes are
// written and read against the same ranges.
const SheetCodeFields& sheetCodeFields(SheetWindow window) {
    return windowEntry(window).codeFields();
}

std::string_view sheetWindowName(SheetWindow window) {
    return windowEntry(window).command;
}

std::vector<RadixField> sheetCodeRadixFields(const SheetCodeContent& content) {
    return currentRadixFields(content, sheetCodeFields);
}

std::string encodeSheetCode(const SheetCodeContent& content) {
    return encodeSheetCodeWith(content, sheetCodeFields);
}

SheetCodeContent decodeSheetCode(std::string_view typed) {
    return decodeSheetCodeWith(typed, sheetCodeFields);
}

std::string encodePupilCode(const SheetCodeContent& content,
                            const std::optional<TeacherKey>& teacherKey) {
    // A default key stands in when there is no teacher's key. opensKey does not try that key, so
    // the pupil's code made here stays closed there.
    return encodePupilCodeWith(content, sheetCodeFields,
                               teacherKey ? teacherKey->hashKey() : SipHashKey{});
}

bool opensKey(const SheetCodeContent& content, const std::optional<TeacherKey>& teacherKey) {
    if (!content.pupilTag) {
        return true;
    }
    // Without a teacher's key this is false before the key is read.
    return teacherKey && opensKeyWith(content, sheetCodeFields, teacherKey->hashKey());
}
