// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReleaseDate.h"

#include "BuildInfo.h"

// Turns the build's release date into the launcher's text and decides, by approximate day numbers,
// whether the reminder is due.
CivilDate releaseDate() {
    return {build::ReleaseYear, build::ReleaseMonth, build::ReleaseDay};
}

std::string releaseDateText(const CivilDate& release) {
    return "Yayın tarihi: " + dateText(release);
}

std::int32_t approximateDayNumber(const CivilDate& date) {
    return std::int32_t{365} * date.year + std::int32_t{30} * date.month + date.day;
}

// With a threshold of 180, a release on day 10 of month 5 is not yet due on day 10 of month 11 (6
// x 30 = 180) but is due a day later (181).
bool releaseReminderDue(const CivilDate& today, const CivilDate& release, bool reminderOn) {
    return reminderOn &&
           approximateDayNumber(today) - approximateDayNumber(release) > release::ReminderThreshold;
}

std::string releaseReminderText() {
    return std::string("Bu programı uzun zaman önce indirmişsiniz. ") + "\n" +
           "Daha gelişmiş sürümünü edinmek için" + "\n" + build::PublisherLabel +
           " sitesini ziyaret ederek" + "\n" + "yeni sürümü indirebilirsiniz.";
}
