#pragma once
// The counters behind the main window's two timers.

#include <cstdint>

namespace hb {

// Timer 1 (every 60 s while minimised) refreshes the label on every sixth
// tick. The count is not reset by a new minimise.
class LabelTickCounter {
public:
    // True when this tick refreshes the label.
    bool Tick();
    std::int16_t Remaining() const { return m_count; }

private:
    static constexpr std::int16_t kTicksPerRefresh = 6;
    std::int16_t m_count = kTicksPerRefresh;
};

// Timer 2 (every second for the whole run) counts the reminder down and
// raises the window when it runs out; an interval of 1 or less fires on
// every tick.
class ReminderCountdown {
public:
    // Sets both the interval and the countdown, which restarts the count.
    void SetInterval(std::int32_t seconds);
    // True when this tick brings the window to the top.
    bool Tick();

    std::int32_t Interval() const { return m_interval; }
    std::int32_t Countdown() const { return m_countdown; }

private:
    std::int32_t m_countdown = 0;
    std::int32_t m_interval = 0;
};

} // namespace hb
