/*
 * Converts wall-clock times named by a TZID into UTC seconds. The constructor reads the user's
 * zone name from TZ or the /etc/localtime link. It turns every VTIMEZONE directly inside a
 * VCALENDAR into a Zone of observances: each is a wall-clock onset from DTSTART with the offsets
 * before and after, and perhaps a yearly rule. A zone that cannot be read keeps a fault string
 * instead. ToUtc sends the empty or local zone name to the system's local time; otherwise OffsetAt
 * picks the observance whose latest onset comes nearest before the time.
 */
#include "ICalendarZones.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <limits.h>
#include <unistd.h>

namespace hb {
namespace {

using Observance = ICalendarZones::Observance;
using Rule = ICalendarZones::Rule;
using Zone = ICalendarZones::Zone;

constexpr std::int64_t kDay = 86400;

// The zone name in a zoneinfo path, "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin".
std::string ZoneOfPath(std::string path)
{
    // A value without "zoneinfo/", such as a TZ of Europe/Berlin, comes back unchanged.
    const std::size_t at = path.find("zoneinfo/");
    return at == std::string::npos ? path : path.substr(at + 9);
}

// "+0100", "-0500" or "+053000" as seconds east of UTC.
std::optional<int> ParseOffset(std::string_view text)
{
    if ((text.size() != 5 && text.size() != 7) || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    int value = 0;
    // Digits are read in pairs, each pair added to the value times 60. "+0100" gives 1, then 60
    // minutes, times 60 makes 3600; "+053000" gives 5, 330, then 19800; "-0500" gives -18000.
    for (std::size_t i = 1; i < text.size(); i += 2) {
        if (text[i] < '0' || text[i] > '9' || text[i + 1] < '0' || text[i + 1] > '9')
            return std::nullopt;
        value = value * 60 + (text[i] - '0') * 10 + (text[i + 1] - '0');
    }
    if (text.size() == 5)
        value *= 60;
    return text[0] == '-' ? -value : value;
}

// "-1SU", "2SU", "SU" (the first) as ordinal and weekday.
bool ParseByDay(std::string_view text, Rule& rule)
{
    static constexpr std::array<std::string_view, 7> kDays = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    if (text.size() < 2)
        return false;
    const std::string_view day = text.substr(text.size() - 2);
    std::string_view ordinal = text.substr(0, text.size() - 2);
    int sign = 1;
    if (!ordinal.empty() && (ordinal[0] == '+' || ordinal[0] == '-')) {
        sign = ordinal[0] == '-' ? -1 : 1;
        ordinal.remove_prefix(1);
    }
    // The ordinal is one digit from 1 to 5 with an optional sign, and no digit means 1; "-1SU" is
    // ordinal -1 and weekday 0, while a list such as "SU,MO" fails.
    if (ordinal.size() > 1 || (ordinal.size() == 1 && (ordinal[0] < '1' || ordinal[0] > '5')))
        return false;
    rule.ordinal = sign * (ordinal.empty() ? 1 : ordinal[0] - '0');
    for (std::size_t i = 0; i < kDays.size(); ++i)
        if (kDays[i] == day) {
            rule.weekday = static_cast<int>(i);
            return true;
        }
    return false;
}

// FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU (with UNTIL, INTERVAL=1 or WKST), or nothing.
std::optional<Rule> ParseYearlyRule(std::string_view text, int offsetFrom)
{
    Rule rule;
    bool yearly = false;
    bool month = false;
    bool day = false;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(';'));
        text.remove_prefix(std::min(text.size(), part.size() + 1));
        const std::size_t equals = part.find('=');
        const std::string_view key = part.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : part.substr(equals + 1);
        if (key == "FREQ" && value == "YEARLY") {
            yearly = true;
        } else if (key == "BYMONTH" && (value.size() == 1 || value.size() == 2)) {
            rule.month = std::atoi(std::string(value).c_str());
            month = rule.month >= 1 && rule.month <= 12;
        } else if (key == "BYDAY") {
            day = ParseByDay(value, rule);
        } else if (key == "UNTIL") {
            // A UNTIL without Z is read as wall-clock time at offsetFrom, which ReadObservance
            // passes as the observance's TZOFFSETFROM.
            if (const auto utc = ParseCompactUtcTime(value))
                rule.untilUtc = *utc;
            else if (const auto wall = ParseCompactTime(value))
                rule.untilUtc = UtcSeconds(*wall) - offsetFrom;
            else
                return std::nullopt;
        } else if (!(key == "INTERVAL" && value == "1") && key != "WKST") {
            return std::nullopt;
        }
    }
    // FREQ=YEARLY, a month from 1 to 12 and a readable BYDAY are all needed; when a key repeats,
    // the last one decides.
    if (!yearly || !month || !day)
        return std::nullopt;
    return rule;
}

// The observance of a STANDARD or DAYLIGHT component, or why it cannot be read.
std::string ReadObservance(const ICalendarComponent& part, Observance& observance)
{
    const std::string where = part.name + " of line " + std::to_string(part.line);
    const ICalendarProperty* start = part.Property("DTSTART");
    const ICalendarProperty* from = part.Property("TZOFFSETFROM");
    const ICalendarProperty* to = part.Property("TZOFFSETTO");
    const std::optional<CalendarTime> wall = start ? ParseCompactTime(start->value) : std::nullopt;
    const std::optional<int> offsetFrom = from ? ParseOffset(from->value) : std::nullopt;
    const std::optional<int> offsetTo = to ? ParseOffset(to->value) : std::nullopt;
    if (!wall || !offsetFrom || !offsetTo)
        return "its " + where + " has no DTSTART, TZOFFSETFROM and TZOFFSETTO as 19701025T030000 and +0100";
    // The onset is the DTSTART wall time counted as if it were UTC, the same scale ToUtc uses for
    // the time it converts, so the two compare directly.
    observance = {UtcSeconds(*wall), *offsetFrom, *offsetTo, std::nullopt};
    // An RDATE makes the whole zone unreadable even though DTSTART was read.
    if (const ICalendarProperty* dates = part.Property("RDATE"))
        return "its RDATE of line " + std::to_string(dates->line) + " lists dates, which are not read";
    if (const ICalendarProperty* rule = part.Property("RRULE")) {
        observance.rule = ParseYearlyRule(rule->value, observance.offsetFrom);
        if (!observance.rule)
            return "its RRULE of line " + std::to_string(rule->line) +
                   " is not a yearly rule by month and weekday (BYMONTH=3;BYDAY=-1SU)";
    }
    return {};
}

Zone ReadZone(const ICalendarComponent& timezone)
{
    Zone zone;
    for (const ICalendarComponent& part : timezone.components) {
        if (part.name != "STANDARD" && part.name != "DAYLIGHT")
            continue;
        Observance observance;
        // The first unreadable STANDARD or DAYLIGHT stops the zone, and ToUtc then leaves out
        // every time in it; other subcomponents are passed over.
        zone.fault = ReadObservance(part, observance);
        if (!zone.fault.empty())
            return zone;
        zone.observances.push_back(observance);
    }
    if (zone.observances.empty())
        zone.fault = "its VTIMEZONE of line " + std::to_string(timezone.line) + " has no STANDARD or DAYLIGHT";
    return zone;
}

int DaysInMonth(int year, int month)
{
    const std::int64_t first = UtcSeconds(year, month, 1, 0, 0, 0);
    const std::int64_t next =
        month == 12 ? UtcSeconds(year + 1, 1, 1, 0, 0, 0) : UtcSeconds(year, month + 1, 1, 0, 0, 0);
    return static_cast<int>((next - first) / kDay);
}

// 0 Sunday .. 6 Saturday.
int Weekday(int year, int month, int day)
{
    const std::int64_t days = UtcSeconds(year, month, day, 0, 0, 0) / kDay; // exact: midnight
    // The double modulo keeps days before 1970, which are negative, in 0..6.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);                      // 1 January 1970 was a Thursday
}

// The wall-clock moment of the rule's change in the year, or nothing when
// the month has no such weekday.
std::optional<std::int64_t> OnsetInYear(const Rule& rule, int year, std::int64_t timeOfDay)
{
    const int days = DaysInMonth(year, rule.month);
    int day = 0;
    if (rule.ordinal > 0) {
        // The first such weekday of the month is 1 + (weekday - weekday of the 1st + 7) % 7, plus
        // a week for each further ordinal; March 2026 begins on a Sunday, so 2SU is the 8th.
        day = 1 + (rule.weekday - Weekday(year, rule.month, 1) + 7) % 7 + 7 * (rule.ordinal - 1);
    } else {
        // Counts back from the last day: 31 March 2026 is a Tuesday (2), so -1SU is 31 - (2 - 0 +
        // 7) % 7 = 29. A fifth weekday the month lacks falls outside 1..days.
        day = days - (Weekday(year, rule.month, days) - rule.weekday + 7) % 7 - 7 * (-rule.ordinal - 1);
    }
    if (day < 1 || day > days)
        return std::nullopt;
    return UtcSeconds(year, rule.month, day, 0, 0, 0) + timeOfDay;
}

int YearOf(std::int64_t wall)
{
    const std::time_t t = static_cast<std::time_t>(wall);
    std::tm fields{};
    gmtime_r(&t, &fields);
    return fields.tm_year + 1900;
}

// The latest onset of the observance at or before the wall-clock time.
std::optional<std::int64_t> LatestOnset(const Observance& observance, std::int64_t wall)
{
    if (observance.onset > wall)
        return std::nullopt;
    if (!observance.rule)
        return observance.onset;
    const Rule& rule = *observance.rule;
    // The double modulo keeps the time of day non-negative for a DTSTART before 1970.
    const std::int64_t timeOfDay = ((observance.onset % kDay) + kDay) % kDay;
    int year = YearOf(wall);
    // UNTIL is turned back into wall-clock time with offsetFrom, so no year after it is tried.
    if (rule.untilUtc)
        year = std::min(year, YearOf(*rule.untilUtc + observance.offsetFrom));
    // A yearly rule's latest onset at or before the time falls in this year or, when this year's
    // is still ahead, the year before; it must also come at or after DTSTART and no later than
    // UNTIL.
    for (const int y : {year, year - 1}) {
        const std::optional<std::int64_t> onset = OnsetInYear(rule, y, timeOfDay);
        if (onset && *onset >= observance.onset && *onset <= wall &&
            (!rule.untilUtc || *onset - observance.offsetFrom <= *rule.untilUtc))
            return onset;
    }
    // When neither year gives such an onset, DTSTART itself counts as the latest.
    return observance.onset;
}

// The offset from UTC in force at the wall-clock time: that of the
// observance with the latest onset before it; before every onset, the
// offset the earliest one changes from.
int OffsetAt(const Zone& zone, std::int64_t wall)
{
    const Observance* current = nullptr;
    std::int64_t currentOnset = 0;
    // front() needs at least one observance: ReadZone sets a fault when there is none, and ToUtc
    // returns before calling this for a zone with a fault.
    const Observance* earliest = &zone.observances.front();
    for (const Observance& observance : zone.observances) {
        if (observance.onset < earliest->onset)
            earliest = &observance;
        const std::optional<std::int64_t> onset = LatestOnset(observance, wall);
        // Ties keep the observance met first. Take a DAYLIGHT on -1SU in March to +0200 and a
        // STANDARD on -1SU in October to +0100: at 12 December 2026 09:00 the STANDARD onset of 25
        // October is latest, giving 3600.
        if (onset && (!current || *onset > currentOnset)) {
            current = &observance;
            currentOnset = *onset;
        }
    }
    return current ? current->offsetTo : earliest->offsetFrom;
}

// The name of the user's own zone ("Europe/Berlin"), or "" when none is named.
std::string LocalZoneName()
{
    // A leading ':' in TZ is dropped before the path is cut.
    if (const char* tz = std::getenv("TZ"))
        return ZoneOfPath(tz[0] == ':' ? tz + 1 : tz);
    char target[PATH_MAX];
    // readlink writes no terminating zero, so the length read builds the string. On failure no
    // local name is kept, and then only an empty TZID is read in the local zone.
    const ssize_t length = ::readlink("/etc/localtime", target, sizeof target - 1);
    if (length <= 0)
        return {};
    return ZoneOfPath(std::string(target, static_cast<std::size_t>(length)));
}

} // namespace

ICalendarZones::ICalendarZones(const std::vector<ICalendarComponent>& calendars) : m_localZone(LocalZoneName())
{
    // try_emplace keeps the first VTIMEZONE of a repeated TZID; one without a TZID is not stored.
    for (const ICalendarComponent& calendar : calendars)
        for (const ICalendarComponent& component : calendar.components)
            if (component.name == "VTIMEZONE")
                if (const ICalendarProperty* tzid = component.Property("TZID"))
                    m_zones.try_emplace(tzid->value, ReadZone(component));
}

ZonedTime ICalendarZones::ToUtc(const std::string& tzid, const CalendarTime& wall) const
{
    // A TZID naming the user's own zone uses the system's rules rather than the file's VTIMEZONE;
    // the names must match exactly.
    if (tzid.empty() || tzid == m_localZone) {
        if (const std::optional<std::int64_t> local = LocalSeconds(wall))
            return {local, {}};
        return {std::nullopt, "a time that the local zone cannot represent"};
    }
    const auto zone = m_zones.find(tzid);
    if (zone == m_zones.end())
        return {std::nullopt, "the time zone \"" + tzid + "\" has no VTIMEZONE in the file"};
    if (!zone->second.fault.empty())
        return {std::nullopt, "the time zone \"" + tzid + "\" cannot be read: " + zone->second.fault};
    const std::int64_t seconds = UtcSeconds(wall);
    // The offset is looked up at the wall time itself and subtracted: 20261212T090000 in a zone at
    // +0100 gives 08:00 UTC.
    return {seconds - OffsetAt(zone->second, seconds), {}};
}

} // namespace hb
