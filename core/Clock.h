#pragma once
// The clock that Now() reads. The program runs on the system clock; tests put
// a ManualClock in force and set or move it instead of sleeping.

#include "Timestamp.h"

namespace hb {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Timestamp Read() const = 0;
};

// Puts a clock in force; nullptr goes back to the system clock.
void SetClock(const Clock* clock);

class ManualClock : public Clock {
public:
    explicit ManualClock(Timestamp start = Timestamp(0)) : m_now(start) {}
    Timestamp Read() const override { return m_now; }
    void Set(Timestamp t) { m_now = t; }
    void Advance(TimeSpan seconds) { m_now += seconds; }

private:
    Timestamp m_now;
};

// Puts a ManualClock in force for the lifetime of this object.
class ScopedManualClock : public ManualClock {
public:
    explicit ScopedManualClock(Timestamp start = Timestamp(0)) : ManualClock(start) { SetClock(this); }
    ~ScopedManualClock() override { SetClock(nullptr); }
    ScopedManualClock(const ScopedManualClock&) = delete;
    ScopedManualClock& operator=(const ScopedManualClock&) = delete;
};

} // namespace hb
