#pragma once
// Timestamps, spans and hours: 32-bit counts of seconds, converted to calendar
// time through the C library's time zone rules.

#include <compare>
#include <cstdint>
#include <ctime>
#include <string>

namespace hb {

using TimeSpan = std::int32_t;

// Seconds since 1 January 1970 00:00:00 UTC as a signed 32-bit count.
// Arithmetic wraps as 32-bit two's complement, never overflowing in C++ terms.
class Timestamp {
public:
    constexpr Timestamp() = default;
    constexpr explicit Timestamp(std::int32_t count) : m_count(count) {}

    constexpr std::int32_t Count() const { return m_count; }

    constexpr auto operator<=>(const Timestamp&) const = default;

    constexpr Timestamp operator+(TimeSpan span) const { return Timestamp(Wrap(std::uint32_t(m_count) + std::uint32_t(span))); }
    constexpr Timestamp operator-(TimeSpan span) const { return Timestamp(Wrap(std::uint32_t(m_count) - std::uint32_t(span))); }
    constexpr Timestamp& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr Timestamp& operator-=(TimeSpan span) { return *this = *this - span; }
    friend constexpr TimeSpan operator-(Timestamp a, Timestamp b) { return Wrap(std::uint32_t(a.m_count) - std::uint32_t(b.m_count)); }

private:
    static constexpr std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
    std::int32_t m_count = 0;
};

// The current time from the clock in force (see Clock.h).
Timestamp Now();

// mktime of the given local calendar time with the daylight-saving flag left to
// the library; -1 where the result does not fit the 32-bit range.
Timestamp MakeLocalTime(int year, int month, int day, int hour, int minute, int second);

// localtime of the timestamp.
std::tm LocalFields(Timestamp t);

// The local calendar day that holds the timestamp, from 00:00:00 to 23:59:59.
struct LocalDay {
    Timestamp start;
    Timestamp end;
};
LocalDay LocalDayOf(Timestamp t);

// strftime of the local fields into 128 bytes; empty when the text and its
// terminator do not fit.
std::string FormatTime(Timestamp t, const char* pattern);

// The span in hours, unrounded: seconds times the double nearest 1/3600.
constexpr double SpanToHours(TimeSpan span) { return static_cast<double>(span) * (1.0 / 3600.0); }

// Times read from a database file: counts from 0x83ABD000 up were written
// relative to 1900 and are moved back by 2,209,075,200 seconds.
constexpr Timestamp NormalizeStoredTime(std::uint32_t stored)
{
    constexpr std::uint32_t kOffset1900 = 2209075200u;
    return Timestamp(static_cast<std::int32_t>(stored >= kOffset1900 ? stored - kOffset1900 : stored));
}

} // namespace hb
