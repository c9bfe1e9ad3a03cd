// SPDX-License-Identifier: GPL-3.0-or-later
// The release date of this build, the launcher's release-date text, and the reminder that
// a build more than about half a year old shows at start-up. No Qt: tested on its own.
#pragma once

#include "common/Text.h"

#include "BuildInfo.h"

#include <cstdint>
#include <string>

namespace release {
// Approximate days after the release beyond which start-up reminds of newer releases.
inline constexpr std::int32_t ReminderThreshold = 180;
} // namespace release

// The release date of this build, set with its version.
CivilDate releaseDate();

// "Yayın tarihi: " and the date as dd/mm/yyyy: day and month with two digits, the year unpadded.
std::string releaseDateText(const CivilDate& release = releaseDate());

// 365 y + 30 m + d: every month counts 30 days and every year 365, so the last day of a
// month and the first of the next can give the same number. No calendar correction.
std::int32_t approximateDayNumber(const CivilDate& date);

// True when today lies more than the threshold after the release, in approximate days, and
// the reminder is on (a build may turn it off).
bool releaseReminderDue(const CivilDate& today, const CivilDate& release = releaseDate(),
                        bool reminderOn = build::UpdateReminder);

// The reminder's four lines, joined by line feeds.
std::string releaseReminderText();
