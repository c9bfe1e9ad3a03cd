// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReleaseDate.h"
#include "BuildInfo.h"

#include <gtest/gtest.h>

namespace {

// The release date of the original build, on which the reminder's rule is explained.
constexpr CivilDate Release2008{2008, 12, 29};

} // namespace

TEST(ReleaseDate, IsTheDateSetWithTheVersion) {
    // KALEMTAS_RELEASE_DATE as the build set it, YYYY-MM-DD.
    const std::string set = KALEMTAS_RELEASE_DATE;
    // The parts are cut at fixed positions, so a string of another length must stop the test
    // before substr and stoi run on it.
    ASSERT_EQ(set.size(), 10u);
    const CivilDate expected{std::stoi(set.substr(0, 4)), std::stoi(set.substr(5, 2)),
                             std::stoi(set.substr(8, 2))};
    // Compared as text, so a failure shows both dates in readable form.
    EXPECT_EQ(dateText(releaseDate()), dateText(expected));
    EXPECT_EQ(releaseDateText(), "Yayın tarihi: " + set.substr(8, 2) + "/" + set.substr(5, 2) +
                                     "/" + set.substr(0, 4));
}

// Day and month get a leading zero up to two digits, while the year 999 stays as it is.
TEST(ReleaseDate, PanelTextPadsDayAndMonthOnly) {
    EXPECT_EQ(releaseDateText(Release2008), "Yayın tarihi: 29/12/2008");
    EXPECT_EQ(releaseDateText({2008, 3, 5}), "Yayın tarihi: 05/03/2008");
    EXPECT_EQ(releaseDateText({999, 10, 1}), "Yayın tarihi: 01/10/999");
}

TEST(ReleaseDate, DayNumberCountsThirtyDayMonths) {
    // 732920 + 360 + 29 = 733309: years count 365 days and months 30, with the month number taken
    // whole.
    EXPECT_EQ(approximateDayNumber(Release2008), 365 * 2008 + 30 * 12 + 29);
    // The last of one month and the first of the next can fall on the same number.
    EXPECT_EQ(approximateDayNumber({2009, 1, 31}), approximateDayNumber({2009, 2, 1}));
}

TEST(ReleaseDate, ReminderComesOnlyAfterMoreThanHalfAYear) {
    struct Case {
        CivilDate today;
        bool due;
    };
    // The limit is strict. 24 June 2009 is 733285 + 180 + 24 = 733489, which is 180 after the
    // release and not yet due; the next day makes 181 and is due.
    const Case cases[] = {
        {{2009, 6, 24}, false},                         // 180 approximate days
        {{2009, 6, 25}, true},                          // 181
        {{2008, 12, 29}, false}, {{2008, 3, 5}, false}, // before the release: a negative difference
        {{1990, 1, 1}, false},   {{2026, 12, 31}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(releaseReminderDue(c.today, Release2008, true), c.due) << dateText(c.today);
    }
}

TEST(ReleaseDate, ANewReleaseRemindsOnlyWhenItIsOld) {
    const CivilDate release = releaseDate();
    // December has to roll over into January of the next year. The day is kept even if the month
    // lacks it, as the approximate count only adds it. The distance is 30, or 35 across the year's
    // end, far below the limit.
    const CivilDate aMonthLater = release.month < 12
                                      ? CivilDate{release.year, release.month + 1, release.day}
                                      : CivilDate{release.year + 1, 1, release.day};
    EXPECT_FALSE(releaseReminderDue(release, release, true));
    EXPECT_FALSE(releaseReminderDue(aMonthLater, release, true));
    EXPECT_TRUE(releaseReminderDue({release.year + 1, release.month, release.day}, release, true));
}

TEST(ReleaseDate, ReminderTurnedOffIsNeverDue) {
    // The first date is the earliest one due with the reminder on, so only the false argument can
    // hold it back here.
    for (const CivilDate today : {CivilDate{2009, 6, 25}, CivilDate{2100, 1, 1}}) {
        EXPECT_FALSE(releaseReminderDue(today, Release2008, false)) << dateText(today);
    }
    // Without the other arguments the build's own setting decides, since a date this late is past
    // the limit.
    EXPECT_EQ(releaseReminderDue({2100, 1, 1}), build::UpdateReminder);
}

TEST(ReleaseDate, ReminderHasItsFourLines) {
    // The match is exact, including the space before the first line break. Wrapping the first
    // literal in std::string lets + join the parts.
    EXPECT_EQ(releaseReminderText(), std::string("Bu programı uzun zaman önce indirmişsiniz. \n"
                                                 "Daha gelişmiş sürümünü edinmek için\n") +
                                         build::PublisherLabel +
                                         " sitesini ziyaret ederek\n"
                                         "yeni sürümü indirebilirsiniz.");
}
