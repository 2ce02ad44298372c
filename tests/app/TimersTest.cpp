/*
 * Checks the two tick counters from app/Timers.h by driving their Tick() calls by hand and
 * recording which ticks return true. FiringTicks numbers ticks from 1, so {3, 6, 9} means the
 * third, sixth and ninth calls fired. ReminderCountdown fires every interval ticks, and any
 * interval of 1 or less makes it fire on every tick. Setting the interval starts the count over.
 * LabelTickCounter fires on every sixth tick.
 */
#include "app/Timers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace hb {
namespace {

// Calls Tick() `ticks` times and returns the 1-based numbers of the calls that returned true.
std::vector<int> FiringTicks(ReminderCountdown& reminder, int ticks)
{
    std::vector<int> fired;
    for (int i = 1; i <= ticks; ++i)
        if (reminder.Tick())
            fired.push_back(i);
    return fired;
}

TEST(ReminderCountdownTest, FiresOnceEveryIntervalFromTheStart)
{
    ReminderCountdown reminder;
    reminder.SetInterval(3);
    EXPECT_EQ(FiringTicks(reminder, 10), (std::vector<int>{3, 6, 9}));
}

TEST(ReminderCountdownTest, IntervalOfOneOrLessFiresOnEveryTick)
{
    // The smallest int32 value is included so that the count never underflows when it starts from
    // an interval far below 1.
    for (const std::int32_t interval : {1, 0, -5, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(interval);
        ReminderCountdown reminder;
        reminder.SetInterval(interval);
        EXPECT_EQ(FiringTicks(reminder, 3), (std::vector<int>{1, 2, 3}));
    }
}

// Ticks 1 to 4 leave one tick to go. SetInterval(5) then starts over, so four more ticks still
// fire nothing. The fifth tick after the reset fires and reloads the countdown to 5.
TEST(ReminderCountdownTest, SettingTheIntervalRestartsTheCount)
{
    ReminderCountdown reminder;
    reminder.SetInterval(5);
    EXPECT_EQ(FiringTicks(reminder, 4), std::vector<int>{});
    reminder.SetInterval(5);
    EXPECT_EQ(FiringTicks(reminder, 4), std::vector<int>{});
    EXPECT_TRUE(reminder.Tick());
    EXPECT_EQ(reminder.Countdown(), 5);
}

// Thirteen ticks fire at 6 and 12. Tick 13 is one into the next count of six, so 5 ticks remain.
TEST(LabelTickCounterTest, RefreshesOnEverySixthTick)
{
    LabelTickCounter counter;
    std::vector<int> refreshed;
    for (int i = 1; i <= 13; ++i)
        if (counter.Tick())
            refreshed.push_back(i);
    EXPECT_EQ(refreshed, (std::vector<int>{6, 12}));
    EXPECT_EQ(counter.Remaining(), 5);
}

} // namespace
} // namespace hb
