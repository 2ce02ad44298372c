/*
 * Checks the time helpers: how a stored 32-bit count becomes a Timestamp, spans to hours,
 * arithmetic and comparison that wrap in 32 bits, and building and formatting local times. The
 * local-time cases run under a fixture that pins TZ and puts it back. The manual clock test checks
 * that a scoped clock feeds Now.
 */
#include "core/Clock.h"
#include "core/Timestamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace hb {
namespace {

TEST(NormalizeStoredTime, MovesOnlyCountsFrom1900Epoch)
{
    struct Case { std::uint32_t stored; std::int32_t expected; };
    // Counts from 0x83ABD000 upward are reduced by it, so 0xFFFFFFFF gives 2,085,892,095. One
    // below is only reread as signed, giving -2,085,892,097.
    const Case cases[] = {
        {0x83ABCFFFu, -2085892097},
        {0x83ABD000u, 0},
        {0xFFFFFFFFu, 2085892095},
        {0x7FFFFFFFu, 0x7FFFFFFF},
        {0u, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeStoredTime(c.stored).Count(), c.expected) << std::hex << c.stored;
}

TEST(SpanToHours, IsUnroundedProduct)
{
    EXPECT_EQ(SpanToHours(3600), 1.0);
    EXPECT_EQ(SpanToHours(5400), 1.5);
    // Minus one minute is minus one sixtieth of an hour, compared exactly with no rounding.
    EXPECT_EQ(SpanToHours(-60), -0.016666666666666666);
    EXPECT_EQ(SpanToHours(0), 0.0);
}

TEST(TimestampArithmetic, WrapsIn32Bits)
{
    const Timestamp max(INT32_MAX);
    // INT32_MAX + 1 wraps to INT32_MIN, and the difference of those two wraps back to 1.
    EXPECT_EQ((max + 1).Count(), INT32_MIN);
    EXPECT_EQ(Timestamp(INT32_MIN) - max, 1);
    EXPECT_EQ(Timestamp(100) - Timestamp(160), -60);
    const Timestamp t(5);
    EXPECT_FALSE(t < t);
    EXPECT_FALSE(t > t);
    EXPECT_TRUE(t <= t);
    EXPECT_TRUE(t >= t);
    EXPECT_TRUE(Timestamp(-1) < Timestamp(0));
}

class LocalTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Pin("UTC0"); }
    void TearDown() override { Pin(m_saved.empty() ? nullptr : m_saved.c_str()); }
    void Pin(const char* zone)
    {
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        // tzset makes the C library reread TZ after it changes.
        tzset();
    }
    std::string m_saved = std::getenv("TZ") ? std::getenv("TZ") : "";
};

TEST_F(LocalTimeTest, MakeLocalTimeAndFormatAgree)
{
    const Timestamp t = MakeLocalTime(1993, 12, 25, 15, 55, 0);
    // Under UTC0 this is the seconds count of 1993-12-25 15:55 UTC: 8,759 days plus 57,300
    // seconds.
    EXPECT_EQ(t.Count(), 756834900);
    EXPECT_EQ(FormatTime(t, "%A, %B %d, %Y %I:%M %p"), "Saturday, December 25, 1993 03:55 PM");
    EXPECT_EQ(LocalFields(t).tm_hour, 15);
}

TEST_F(LocalTimeTest, OutOfRangeGivesMinusOne)
{
    // 03:14:07 on that day is INT32_MAX. One second later, and a 1901 date below INT32_MIN, both
    // give -1.
    EXPECT_EQ(MakeLocalTime(2038, 1, 19, 3, 14, 8).Count(), -1);
    EXPECT_EQ(MakeLocalTime(2038, 1, 19, 3, 14, 7).Count(), INT32_MAX);
    EXPECT_EQ(MakeLocalTime(1901, 1, 1, 0, 0, 0).Count(), -1);
}

TEST_F(LocalTimeTest, EpochEastOfUtcIsBeforeEpoch)
{
    Pin("CET-1");
    // In POSIX TZ syntax, CET-1 is one hour east of UTC, so local midnight falls 3,600 seconds
    // before the zero count.
    EXPECT_EQ(MakeLocalTime(1970, 1, 1, 0, 0, 0).Count(), -3600);
}

TEST_F(LocalTimeTest, FormatTimeEmptyWhenResultNeeds128Characters)
{
    // A 127-character result is returned whole, and a 128-character one gives an empty string.
    EXPECT_EQ(FormatTime(Timestamp(0), std::string(127, 'x').c_str()), std::string(127, 'x'));
    EXPECT_EQ(FormatTime(Timestamp(0), std::string(128, 'x').c_str()), "");
}

TEST(Clock, ManualClockDrivesNow)
{
    ScopedManualClock clock(Timestamp(1000));
    EXPECT_EQ(Now().Count(), 1000);
    clock.Advance(60);
    EXPECT_EQ(Now().Count(), 1060);
}

} // namespace
} // namespace hb
