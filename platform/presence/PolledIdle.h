#pragma once
// Watches an idle counter by reading it on a timer: rarely while the user is
// here (not before the threshold could first be reached), every ten seconds
// while they are away. Reports to the listener as the Idle cause.

#include "platform/presence/IdleCounter.h"
#include "platform/presence/PresenceWatch.h"

#include "core/IdlePolling.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace hb {

class PolledIdle {
public:
    explicit PolledIdle(std::unique_ptr<IdleCounter> counter);

    PolledIdle(const PolledIdle&) = delete;
    PolledIdle& operator=(const PolledIdle&) = delete;

    void SetListener(PresenceListener* listener) { m_pListener = listener; }
    // 0 stops watching; a user counted away is then reported back.
    void SetThreshold(TimeSpan seconds);

    // One reading now; the timer runs it, and tests call it directly.
    void ReadNow();
    bool IsWatching() const { return m_polling.has_value(); }
    // Milliseconds from the last reading to the next, -1 when none is due.
    int NextReadingIn() const { return m_timer.isActive() ? m_timer.interval() : -1; }

private:
    std::unique_ptr<IdleCounter> m_pCounter;
    PresenceListener* m_pListener = nullptr;
    std::optional<IdlePolling> m_polling;
    QTimer m_timer;
};

} // namespace hb
