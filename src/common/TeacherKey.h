// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own key: a random secret made once for the teacher and kept in the teacher's
// settings, under which a pupil's sheet code is tagged, so that the code opens its answer key
// only where the teacher is. It is written as 16 symbols of the sheet codes' alphabet in four
// groups, 14 random and two Reed–Solomon checks, so that a teacher who copies it to another
// computer is told of a mistyped one.
#pragma once

#include "common/Errors.h"
#include "common/SipHash.h"

#include <array>
#include <string>
#include <string_view>

// A typed text that is no teacher's key; the message is one Turkish line.
class TeacherKeyError : public KalemtasError {
public:
    using KalemtasError::KalemtasError;
};

class TeacherKey {
public:
    static constexpr std::size_t randomSymbolCount = 14;

    // A new key from the system's random source.
    static TeacherKey made();
    // The key of a typed text (blanks, dashes and lower case as in a sheet code); throws
    // TeacherKeyError.
    static TeacherKey typed(std::string_view text);

    // The printed form, "ABCD-EFGH-JKMN-PQRS".
    std::string text() const;
    // The key of the keyed hash that tags pupils' codes.
    SipHashKey hashKey() const;

    friend bool operator==(const TeacherKey&, const TeacherKey&) = default;

private:
    std::array<int, randomSymbolCount> symbols_{};
};
