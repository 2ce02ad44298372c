// Every moment shown in the short regional forms reads back as the same minute.

#include "dialogs/ParseDateTime.h"
#include "dialogs/RegionalFormats.h"

#include "tests/core/ScriptedPrompts.h"
#include "tests/dialogs/RegionalTestEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace hb {
namespace {

// "C" stands for the defaults: no win.ini and the C locale.
class RegionalRoundTrip : public test::RegionalTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        if (!test::LocaleInstalled(GetParam()))
            GTEST_SKIP() << GetParam() << " is not installed (scripts/install-deps.sh generates it)";
        UseTimeLocale(GetParam());
    }

    // Shows the moment, reads the texts back and checks that they name the
    // same minute: the moment itself, or within the hour that the clocks go
    // back, the other moment that shows the same texts.
    void ExpectReadBack(Timestamp t)
    {
        const std::string date = FormatShortDate(t);
        const std::string time = FormatTimeOfDay(t);
        test::ScriptedPrompts prompts;
        const std::optional<Timestamp> back = ParseDateTime(date, time, prompts);
        ASSERT_TRUE(back.has_value()) << date << " " << time << " of " << t.Count();
        EXPECT_TRUE(prompts.messages.empty()) << date << " " << time;
        if (*back == t)
            return;
        EXPECT_EQ(*back - t == 3600 || t - *back == 3600, true) << date << " " << time << " of " << t.Count();
        EXPECT_EQ(FormatShortDate(*back), date);
        EXPECT_EQ(FormatTimeOfDay(*back), time);
    }

    // hours: how long the day is, which shows that the clocks change on it.
    void ExpectEveryMinuteOfTheDayReadsBack(int year, int month, int day, int hours)
    {
        const Timestamp start = MakeLocalTime(year, month, day, 0, 0, 0);
        const Timestamp end = MakeLocalTime(year, month, day + 1, 0, 0, 0);
        ASSERT_EQ(end - start, hours * 3600);
        for (Timestamp t = start; t < end; t += 60)
            ExpectReadBack(t);
    }
};

TEST_P(RegionalRoundTrip, EveryMinuteOfTheDaysTheClocksChange)
{
    ExpectEveryMinuteOfTheDayReadsBack(2026, 3, 8, 23);  // 02:00 to 02:59 are skipped
    ExpectEveryMinuteOfTheDayReadsBack(2026, 11, 1, 25); // 01:00 to 01:59 come twice
    ExpectEveryMinuteOfTheDayReadsBack(1994, 11, 6, 25);
}

TEST_P(RegionalRoundTrip, DatesSpreadOver1970To2037)
{
    // A step of a little over 11 days 13 hours wanders through the times of
    // day and the days of the year.
    constexpr std::int64_t kStep = 1'000'003;
    for (std::int64_t count = MakeLocalTime(1970, 1, 1, 0, 0, 0).Count(); count <= INT32_MAX; count += kStep) {
        const auto c = static_cast<std::int32_t>(count);
        ExpectReadBack(Timestamp(c - c % 60));
    }
    ExpectReadBack(Timestamp(INT32_MAX - INT32_MAX % 60)); // the last whole minute
}

INSTANTIATE_TEST_SUITE_P(Settings, RegionalRoundTrip,
                         ::testing::Values("C", "de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace hb
