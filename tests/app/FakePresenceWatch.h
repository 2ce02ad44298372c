#pragma once
// A PresenceWatch driven by the test: it reports what the test tells it and
// records the threshold and delay lock that the program asks for.

#include "platform/presence/PresenceWatch.h"

namespace hb::test {

class FakePresenceWatch : public PresenceWatch {
public:
    PresenceSources sources{"logind", "the screen saver service"};
    PresenceListener* listener = nullptr;
    TimeSpan threshold = -1; // -1: never set
    bool holding = false;

    PresenceSources Sources() const override { return sources; }
    void SetListener(PresenceListener* l) override { listener = l; }
    void SetIdleThreshold(TimeSpan seconds) override { threshold = seconds; }
    void HoldPowerDownDelay(bool hold) override { holding = hold; }
};

} // namespace hb::test
