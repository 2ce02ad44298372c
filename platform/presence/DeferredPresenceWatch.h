#pragma once
// A presence watch whose real watch is made only when Start is called, or
// when its sources are asked for: looking for logind and the idle services
// takes round trips on the system and session buses, which the program
// leaves until its window has been painted. What is set before then is kept
// and handed to the real watch when it is made.

#include "platform/presence/PresenceWatch.h"

#include <functional>
#include <memory>

namespace hb {

class DeferredPresenceWatch : public PresenceWatch {
public:
    using Maker = std::function<std::unique_ptr<PresenceWatch>()>;

    explicit DeferredPresenceWatch(Maker maker);

    // Makes the real watch now, once.
    void Start();

    PresenceSources Sources() const override;
    void SetListener(PresenceListener* listener) override;
    void SetIdleThreshold(TimeSpan seconds) override;
    void HoldPowerDownDelay(bool hold) override;

private:
    PresenceWatch& Watch() const;

    Maker m_maker;
    // Made on first need; a const question may be that need.
    mutable std::unique_ptr<PresenceWatch> m_pWatch;
    PresenceListener* m_pListener = nullptr;
    TimeSpan m_threshold = 0;
    bool m_holdPowerDown = false;
};

} // namespace hb
