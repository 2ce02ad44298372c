/*
 * Formats the dates and times of one report and caches the texts per local day and per minute of
 * the day. DayOf finds the cached day that holds a time, or creates it, and remembers the last one
 * found. Long, LongParts, LongLength and Short all go through DayOf. When a time's day cannot be
 * cached, they format the text directly.
 */
#include "ReportDates.h"

#include <climits>
#include <ctime>
#include <iterator>

namespace hb {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

bool SameDate(const std::tm& a, const std::tm& b)
{
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

bool SameOffset(const std::tm& a, const std::tm& b)
{
    return a.tm_gmtoff == b.tm_gmtoff && a.tm_isdst == b.tm_isdst;
}

} // namespace

ReportDates::ReportDates()
    : m_settings(ReadRegionalSettings())
    , m_patterns(GetLongDateTimePatterns(m_settings))
    , m_times(static_cast<std::size_t>(kDaySeconds / 60))
{
}

ReportDates::Day* ReportDates::DayOf(Timestamp t)
{
    const std::int64_t at = t.Count();
    // Successive times usually fall in the same day, so the last hit is tried before the map is
    // searched.
    if (m_last && m_last->start <= at && at < m_last->end)
        return m_last;
    // upper_bound gives the first day that starts after t; the day before it holds t when t is
    // before that day's end.
    auto next = m_days.upper_bound(at);
    if (next != m_days.begin() && at < std::prev(next)->second.end)
        return m_last = &std::prev(next)->second;

    // Midnight found by going back the time of day is the day's start only
    // when the offset stays the same from midnight to the last second.
    const std::tm fields = LocalFields(t);
    // Example: at 14:30:15 local, start is at minus 52,215 seconds. The checks below accept the
    // day only if start reads 00:00:00 and start plus 86,399 reads 23:59:59, both on t's date and
    // with t's offset. This fails on a day when the offset changes.
    const std::int64_t start = at - (fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec);
    const std::int64_t last = start + kDaySeconds - 1;
    // Both ends must fit the 32-bit Timestamp before they are converted below.
    if (start < INT32_MIN || last > INT32_MAX)
        return nullptr;
    const std::tm first = start == at ? fields : LocalFields(Timestamp(static_cast<std::int32_t>(start)));
    const std::tm lastFields = LocalFields(Timestamp(static_cast<std::int32_t>(last)));
    if (!SameDate(first, fields) || !SameOffset(first, fields) || first.tm_hour != 0 || first.tm_min != 0 ||
        first.tm_sec != 0 || !SameDate(lastFields, fields) || !SameOffset(lastFields, fields) || lastFields.tm_hour != 23 ||
        lastFields.tm_min != 59 || lastFields.tm_sec != 59)
        return nullptr;
    return m_last = &m_days.emplace_hint(next, start, Day{start, last + 1, {}, {}})->second;
}

const std::string& ReportDates::TimeOfDay(const Day& day, Timestamp t)
{
    // The time of day shows hours and minutes only: one text per minute.
    std::string& time = m_times[static_cast<std::size_t>((t.Count() - day.start) / 60)];
    // The slots are shared by all cached days, so minute 870 (14:30) is formatted once for every
    // day.
    if (time.empty())
        time = FormatTime(t, m_patterns.time);
    return time;
}

const std::string& ReportDates::LongDate(Day& day, Timestamp t)
{
    if (day.longDate.empty())
        day.longDate = FormatTime(t, m_patterns.date);
    return day.longDate;
}

ReportDates::LongText ReportDates::LongParts(Timestamp t)
{
    if (Day* day = DayOf(t))
        return {TimeOfDay(*day, t), LongDate(*day, t)};
    // The fallback fills members, so the views returned here are overwritten by the next call that
    // also falls back.
    m_formattedTime = FormatTime(t, m_patterns.time);
    m_formattedDate = FormatTime(t, m_patterns.date);
    return {m_formattedTime, m_formattedDate};
}

std::string ReportDates::Long(Timestamp t)
{
    const LongText parts = LongParts(t);
    std::string text;
    text.reserve(parts.time.size() + parts.date.size());
    return text.append(parts.time).append(parts.date);
}

std::size_t ReportDates::LongLength(Timestamp t)
{
    const LongText parts = LongParts(t);
    return parts.time.size() + parts.date.size();
}

std::string ReportDates::Short(Timestamp t)
{
    Day* day = DayOf(t);
    if (!day)
        return FormatShortDate(t, m_settings);
    if (day->shortDate.empty())
        day->shortDate = FormatShortDate(t, m_settings);
    return day->shortDate;
}

} // namespace hb
