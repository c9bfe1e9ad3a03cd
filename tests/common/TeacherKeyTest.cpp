// SPDX-License-Identifier: GPL-3.0-or-later
// The keyed hash against the published SipHash-2-4 values, and the teacher's key: random,
// written as 16 symbols, read back as typed, and a mistyped one refused with one line.
#include "common/TeacherKey.h"
#include "common/SheetCodeText.h"
#include "common/SipHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(SipHash, GivesThePublishedValues) {
    SipHashKey key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(i);
    }
    // Messages 00 01 02 … of the given length, under the key 00 … 0f.
    const struct {
        std::size_t length;
        std::uint64_t hash;
    } cases[] = {
        {.length = 0, .hash = 0x726fdb47dd0e0e31ULL},
        {.length = 8, .hash = 0x93f5f5799a932462ULL},
        {.length = 15, .hash = 0xa129ca6149be45e5ULL},
    };
    for (const auto& c : cases) {
        std::string message;
        for (std::size_t i = 0; i < c.length; ++i) {
            message += static_cast<char>(i);
        }
        EXPECT_EQ(sipHash24(key, message), c.hash) << c.length;
    }
}

TEST(TeacherKey, IsReadBackAsTheTeacherTypesIt) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const TeacherKey key = TeacherKey::made();
        const std::string text = key.text();
        ASSERT_EQ(text.size(), 19u) << text;
        EXPECT_EQ(TeacherKey::typed(text), key);
        std::string typed;
        for (const char c : text) {
            typed += c == '-' ? ' ' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        EXPECT_EQ(TeacherKey::typed(typed), key) << typed;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(TeacherKey, AMistypedKeyIsRefusedWithOneLine) {
    const std::string text = TeacherKey::made().text();
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '-') {
            continue;
        }
        std::string changed = text;
        changed[at] = changed[at] == '7' ? '8' : '7';
        EXPECT_THROW(TeacherKey::typed(changed), TeacherKeyError) << changed;
    }
    for (const std::string& typed : {std::string(""), text.substr(0, 14), text + "A",
                                     std::string("IIII-OOOO-1111-LLLL"), std::string("öğretmen")}) {
        try {
            TeacherKey::typed(typed);
            ADD_FAILURE() << typed;
        } catch (const TeacherKeyError& error) {
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
    // The key of codes made without one is no teacher's key.
    EXPECT_THROW(TeacherKey::typed(TeacherKey().text()), TeacherKeyError);
}
