#include "IdlePolling.h"

#include <algorithm>

namespace hb {
namespace {

// The clock and the counter round to whole seconds each on its own, so one
// and the same last input can seem to move by a second between readings.
constexpr TimeSpan kRoundingSlack = 1;

} // namespace

IdlePolling::Step IdlePolling::Read(Timestamp now, TimeSpan idle)
{
    idle = std::max<TimeSpan>(idle, 0);
    const Timestamp lastInput = now - idle;
    Step step;
    if (m_away) {
        if (lastInput - m_lastInput > kRoundingSlack) {
            m_away = false;
            step.returned = lastInput;
        }
    } else if (idle >= m_threshold) {
        m_away = true;
        m_lastInput = lastInput;
        step.left = lastInput;
    }
    step.nextReadIn = m_away ? kAwayReadPeriod : std::max(kAwayReadPeriod, m_threshold - idle);
    return step;
}

} // namespace hb
