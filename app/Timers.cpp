#include "Timers.h"

#include <limits>

namespace hb {

bool LabelTickCounter::Tick()
{
    --m_count;
    if (m_count > 0)
        return false;
    m_count = kTicksPerRefresh;
    return true;
}

void ReminderCountdown::SetInterval(std::int32_t seconds)
{
    m_interval = seconds;
    m_countdown = seconds;
}

bool ReminderCountdown::Tick()
{
    // An interval at the very bottom of the range must not overflow.
    if (m_countdown > std::numeric_limits<std::int32_t>::min())
        --m_countdown;
    if (m_countdown > 0)
        return false;
    m_countdown = m_interval;
    return true;
}

} // namespace hb
