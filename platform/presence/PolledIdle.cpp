/*
 * Reads the idle counter on a single-shot timer whose next interval each IdlePolling step decides,
 * and passes the away and return moments it yields to the listener as the Idle cause. Until a
 * positive threshold is set, ReadNow does nothing.
 */
#include "platform/presence/PolledIdle.h"

#include <algorithm>
#include <limits>

namespace hb {

PolledIdle::PolledIdle(std::unique_ptr<IdleCounter> counter)
    : m_pCounter(std::move(counter))
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { ReadNow(); });
}

void PolledIdle::SetThreshold(TimeSpan seconds)
{
    // A new threshold starts the count afresh, so a user counted away is reported back before the
    // polling state is dropped.
    if (m_polling && m_polling->IsAway() && m_pListener)
        m_pListener->UserReturned(AwayCause::Idle, Now());
    m_timer.stop();
    m_polling.reset();
    if (seconds <= 0)
        return;
    m_polling.emplace(seconds);
    ReadNow();
}

void PolledIdle::ReadNow()
{
    if (!m_polling)
        return;
    const std::optional<std::int64_t> idle = m_pCounter->IdleMilliseconds();
    if (!idle) {
        // The source may come back (a restarted screen saver); look again later.
        m_timer.start(kAwayReadPeriod * 1000);
        return;
    }
    // Whole seconds clamped into TimeSpan's range: 2500 ms reads as 2, a negative count as 0.
    const std::int64_t seconds = std::clamp<std::int64_t>(*idle / 1000, 0, std::numeric_limits<TimeSpan>::max());
    const IdlePolling::Step step = m_polling->Read(Now(), static_cast<TimeSpan>(seconds));
    if (m_pListener && step.left)
        m_pListener->UserLeft(AwayCause::Idle, *step.left);
    if (m_pListener && step.returned)
        m_pListener->UserReturned(AwayCause::Idle, *step.returned);
    // nextReadIn is in seconds and the timer takes milliseconds.
    m_timer.start(step.nextReadIn * 1000);
}

} // namespace hb
