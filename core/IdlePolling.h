#pragma once
// Following an idle-time counter that can only be read, not watched: when the
// user has been idle for the threshold they have left (at their last input);
// when input comes again they are back. Between readings the counter is left
// alone: while the user is here, until the threshold can first be reached;
// while away, every kAwayReadPeriod seconds.

#include "Timestamp.h"

#include <optional>

namespace hb {

// No reading comes sooner than this after the last one.
inline constexpr TimeSpan kAwayReadPeriod = 10;

class IdlePolling {
public:
    explicit IdlePolling(TimeSpan threshold) : m_threshold(threshold) {}

    struct Step {
        std::optional<Timestamp> left;     // the user's last input before leaving
        std::optional<Timestamp> returned; // their first input seen after it
        TimeSpan nextReadIn = kAwayReadPeriod;
    };

    // One reading of the counter: `idle` seconds without input at `now`.
    Step Read(Timestamp now, TimeSpan idle);

    bool IsAway() const { return m_away; }

private:
    TimeSpan m_threshold;
    bool m_away = false;
    Timestamp m_lastInput;
};

} // namespace hb
