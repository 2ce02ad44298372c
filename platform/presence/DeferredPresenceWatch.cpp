/*
 * Stands in for a real presence watch until it is first needed, holding the listener, idle
 * threshold and power-down hold in its own fields meanwhile. Watch() makes the real watch through
 * the maker on its first call and hands it those three settings; each setter stores its value and
 * forwards it only once the real watch exists.
 */
#include "platform/presence/DeferredPresenceWatch.h"

namespace hb {

DeferredPresenceWatch::DeferredPresenceWatch(Maker maker) : m_maker(std::move(maker)) {}

void DeferredPresenceWatch::Start() { Watch(); }

PresenceWatch& DeferredPresenceWatch::Watch() const
{
    if (!m_pWatch) {
        // The result is dereferenced at once, so the maker must not return null.
        m_pWatch = m_maker();
        m_pWatch->SetIdleThreshold(m_threshold);
        m_pWatch->HoldPowerDownDelay(m_holdPowerDown);
        m_pWatch->SetListener(m_pListener);
    }
    return *m_pWatch;
}

PresenceSources DeferredPresenceWatch::Sources() const { return Watch().Sources(); }

void DeferredPresenceWatch::SetListener(PresenceListener* listener)
{
    m_pListener = listener;
    if (m_pWatch)
        m_pWatch->SetListener(listener);
}

void DeferredPresenceWatch::SetIdleThreshold(TimeSpan seconds)
{
    m_threshold = seconds;
    if (m_pWatch)
        m_pWatch->SetIdleThreshold(seconds);
}

void DeferredPresenceWatch::HoldPowerDownDelay(bool hold)
{
    m_holdPowerDown = hold;
    if (m_pWatch)
        m_pWatch->HoldPowerDownDelay(hold);
}

} // namespace hb
