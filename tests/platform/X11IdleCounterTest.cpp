// The X11 screen-saver extension's idle time, measured on a real X server:
// the test runs under xvfb-run, and xdotool stands for the user's keyboard.

#include "platform/presence/DesktopPresenceWatch.h"
#include "platform/presence/X11IdleCounter.h"
#include "tests/support/QtTestApplication.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace hb {
namespace {

void PressKey()
{
    ASSERT_EQ(std::system("xdotool key shift"), 0);
}

// Reads until the counter shows at least `atLeast` ms, within a few seconds.
std::int64_t WaitForIdle(IdleCounter& counter, std::int64_t atLeast)
{
    std::int64_t idle = -1;
    for (int i = 0; i < 100; ++i) {
        idle = counter.IdleMilliseconds().value_or(-1);
        if (idle >= atLeast)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return idle;
}

TEST(X11IdleCounterTest, GrowsWhileNoInputArrivesAndStartsAgainOnAKeyPress)
{
    const std::unique_ptr<X11IdleCounter> counter = X11IdleCounter::Probe();
    ASSERT_NE(counter, nullptr) << "run under xvfb-run";
    PressKey();
    const std::int64_t grown = WaitForIdle(*counter, 1200);
    EXPECT_GE(grown, 1200) << "the idle time grows while nothing is typed";

    PressKey();
    const std::optional<std::int64_t> afterKey = counter->IdleMilliseconds();
    ASSERT_TRUE(afterKey);
    EXPECT_LT(*afterKey, 1000) << "a key press starts it again";
    EXPECT_LT(*afterKey, grown);
}

TEST(X11IdleCounterTest, ADisplayThatCannotBeOpenedGivesNoCounter)
{
    EXPECT_EQ(X11IdleCounter::Probe(":4711"), nullptr);
}

TEST(X11IdleCounterTest, AnX11SessionWithoutBusServicesWatchesTheExtension)
{
    test::EnsureQtApplication();
    const QDBusConnection noBus("no bus");
    ASSERT_FALSE(noBus.isConnected());
    const DesktopPresenceWatch watch(noBus, noBus);
    EXPECT_EQ(watch.Sources().idle, "the X11 screen-saver extension");
    EXPECT_EQ(watch.Sources().lockAndSleep, "");
    ASSERT_NE(watch.Idle(), nullptr);
}

} // namespace
} // namespace hb
