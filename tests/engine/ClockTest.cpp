#include "engine/core/Clock.h"
#include "support/LocalZone.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TimeUntilALocalReadingCountsTheHoursThatReallyPass)
{
    const LocalZone zone("America/New_York");
    struct Case {
        DateTime now, due;
        double hours;
    };
    // From Saturday 16:00 to Sunday 15:00: across the March change, the November change, and no change.
    for (const auto& [now, due, hours] :
         {Case{{2027, 3, 13, 16, 0}, {2027, 3, 14, 15, 0}, 22}, Case{{2027, 11, 6, 16, 0}, {2027, 11, 7, 15, 0}, 24},
          Case{{2027, 7, 10, 16, 0}, {2027, 7, 11, 15, 0}, 23}}) {
        Clock::setVirtualTime(now);
        EXPECT_EQ(Clock::timeUntil(due).totalHours(), hours) << now.toString("dd.MM").toStdString();
        EXPECT_EQ(Clock::timeUntil(now).ticks, 0);
    }
}

} // namespace
