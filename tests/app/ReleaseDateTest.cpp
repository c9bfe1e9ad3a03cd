// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReleaseDate.h"
#include "BuildInfo.h"

#include <gtest/gtest.h>

TEST(ReleaseDate, PanelTextPadsDayAndMonthOnly) {
    EXPECT_EQ(releaseDateText(), "Yayın tarihi: 29/12/2008");
    EXPECT_EQ(releaseDateText({2008, 3, 5}), "Yayın tarihi: 05/03/2008");
    EXPECT_EQ(releaseDateText({999, 10, 1}), "Yayın tarihi: 01/10/999");
}

TEST(ReleaseDate, DayNumberCountsThirtyDayMonths) {
    EXPECT_EQ(approximateDayNumber({2008, 12, 29}), 365 * 2008 + 30 * 12 + 29);
    // The last of one month and the first of the next can fall on the same number.
    EXPECT_EQ(approximateDayNumber({2009, 1, 31}), approximateDayNumber({2009, 2, 1}));
}

TEST(ReleaseDate, ReminderComesOnlyAfterMoreThanHalfAYear) {
    struct Case {
        CivilDate today;
        bool due;
    };
    const Case cases[] = {
        {{2009, 6, 24}, false},                         // 180 approximate days
        {{2009, 6, 25}, true},                          // 181
        {{2008, 12, 29}, false}, {{2008, 3, 5}, false}, // before the release: a negative difference
        {{1990, 1, 1}, false},   {{2026, 12, 31}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(releaseReminderDue(c.today), c.due) << dateText(c.today);
    }
}

TEST(ReleaseDate, ReminderHasItsFourLines) {
    EXPECT_EQ(releaseReminderText(), std::string("Bu programı uzun zaman önce indirmişsiniz. \n"
                                                 "Daha gelişmiş sürümünü edinmek için\n") +
                                         build::PublisherLabel +
                                         " sitesini ziyaret ederek\n"
                                         "yeni sürümü indirebilirsiniz.");
}
