// The presence watch that waits for the window to be painted: nothing is
// looked for on the buses before it is started, what the program set before
// then reaches the real watch, and afterwards every call goes straight on.

#include "platform/presence/DeferredPresenceWatch.h"
#include "tests/app/FakePresenceWatch.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

class NoListener : public PresenceListener {
public:
    void UserLeft(AwayCause, Timestamp) override {}
    void UserReturned(AwayCause, Timestamp) override {}
    void PoweringDown(PowerDown) override {}
};

class DeferredPresenceWatchTest : public ::testing::Test {
protected:
    DeferredPresenceWatch watch{[this] {
        ++made;
        auto fake = std::make_unique<test::FakePresenceWatch>();
        real = fake.get();
        return fake;
    }};
    int made = 0;
    test::FakePresenceWatch* real = nullptr;
    NoListener listener;
};

TEST_F(DeferredPresenceWatchTest, WhatWasSetBeforeTheStartReachesTheWatchMadeThen)
{
    watch.SetListener(&listener);
    watch.SetIdleThreshold(600);
    watch.HoldPowerDownDelay(true);
    EXPECT_EQ(made, 0) << "nothing is looked for before the start";

    watch.Start();
    watch.Start();
    ASSERT_EQ(made, 1);
    EXPECT_EQ(real->listener, &listener);
    EXPECT_EQ(real->threshold, 600);
    EXPECT_TRUE(real->holding);

    watch.SetIdleThreshold(0);
    watch.HoldPowerDownDelay(false);
    watch.SetListener(nullptr);
    EXPECT_EQ(real->threshold, 0);
    EXPECT_FALSE(real->holding);
    EXPECT_EQ(real->listener, nullptr);
    EXPECT_EQ(made, 1);
}

TEST_F(DeferredPresenceWatchTest, AskingForTheSourcesMakesTheWatchAtOnce)
{
    EXPECT_EQ(watch.Sources().idle, "the screen saver service");
    EXPECT_EQ(made, 1);
    watch.Start();
    EXPECT_EQ(made, 1);
}

TEST_F(DeferredPresenceWatchTest, AWatchNeverStartedIsNeverMade)
{
    {
        DeferredPresenceWatch unused([this] {
            ++made;
            return std::make_unique<test::FakePresenceWatch>();
        });
        unused.SetListener(&listener);
        unused.SetListener(nullptr);
    }
    EXPECT_EQ(made, 0);
}

} // namespace
} // namespace hb
