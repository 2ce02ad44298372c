/*
 * Turns the VEVENTs of a parsed iCalendar text into imported sessions. ReadEventSessions builds
 * one ICalendarZones from all calendars and hands each VEVENT found directly inside a VCALENDAR to
 * ReadEvent. ReadEvent checks the event's shape, reads its start through ReadTime and its end
 * through ReadEnd, and only then asks projectOf for the project. Every step answers with an
 * EventFault: an empty one keeps the session, a left-out one records its reason in skipped and
 * reading goes on, and a refusal ends the whole reading.
 */
#include "ICalendarEvents.h"

#include "ICalendarZones.h"
#include "ImportTime.h"

#include <optional>

namespace hb {
namespace {

// Why an event gives no session: it is left out and the file read on, or
// the file is refused.
struct EventFault {
    // The factories fill at most one of the two fields; both empty means the event gave a session.
    std::string leftOut;
    std::string refusal;

    bool Any() const { return !leftOut.empty() || !refusal.empty(); }
    static EventFault LeaveOut(std::string why) { return {std::move(why), {}}; }
    static EventFault Refuse(std::string why) { return {{}, std::move(why)}; }
};

std::string LineOf(const ICalendarProperty& property) { return "line " + std::to_string(property.line); }

bool IsDate(const ICalendarProperty& property)
{
    const std::string* type = property.Param("VALUE");
    if (type && *type == "DATE")
        return true;
    return property.value.size() == 8 && property.value.find_first_not_of("0123456789") == std::string::npos;
}

// The moment of a DTSTART or DTEND, or the reason it has none.
EventFault ReadTime(const ICalendarProperty& property, const ICalendarZones& zones, std::int64_t& seconds)
{
    const std::string& value = property.value;
    // A value ending in Z is read only as UTC; if that fails, it is refused rather than tried as a
    // wall-clock time.
    if (!value.empty() && value.back() == 'Z') {
        if (const std::optional<std::int64_t> utc = ParseCompactUtcTime(value)) {
            seconds = *utc;
            return {};
        }
    } else if (const std::optional<CalendarTime> wall = ParseCompactTime(value)) {
        const std::string* tzid = property.Param("TZID");
        // Without a TZID the empty name goes to ToUtc, which reads it in the local zone; a zone
        // that cannot convert the time only leaves the event out.
        const ZonedTime zoned = zones.ToUtc(tzid ? *tzid : std::string(), *wall);
        if (!zoned.utc)
            return EventFault::LeaveOut(zoned.why + " (" + property.name + ", " + LineOf(property) + ")");
        seconds = *zoned.utc;
        return {};
    }
    // Reached when neither form parses, so a malformed time refuses the whole file.
    return EventFault::Refuse(LineOf(property) + ": " + property.name + " is not a date and time as 20261212T090000Z");
}

// Reads the number before one of the designators of a duration.
bool TakeCount(std::string_view& text, char designator, std::int64_t unit, std::int64_t& seconds, bool& any)
{
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    // At most nine digits keep stoll in range and the product within int64: 999999999 weeks of
    // 604800 seconds is about 6e14. On false nothing is consumed.
    if (digits == 0 || digits > 9 || digits >= text.size() || text[digits] != designator)
        return false;
    seconds += std::stoll(std::string(text.substr(0, digits))) * unit;
    text.remove_prefix(digits + 1);
    any = true;
    return true;
}

// "PT1H30M", "P1D", "P2W", "-PT15M" in seconds.
std::optional<std::int64_t> ParseDuration(std::string_view text)
{
    int sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    if (text.empty() || text[0] != 'P')
        return std::nullopt;
    text.remove_prefix(1);
    std::int64_t seconds = 0;
    bool any = false;
    // A week count must stand alone: "P2W" gives 1209600, while "P2W1D" is refused.
    if (TakeCount(text, 'W', 7 * 86400, seconds, any))
        return text.empty() ? std::optional<std::int64_t>(sign * seconds) : std::nullopt;
    TakeCount(text, 'D', 86400, seconds, any);
    if (!text.empty() && text[0] == 'T') {
        text.remove_prefix(1);
        bool anyTime = false;
        // Each count is taken only when its designator follows, so H, M and S must come in that
        // order; "PT30M1H" leaves "1H" unread and is refused. "-PT1H30M" gives 3600 + 1800 = 5400,
        // returned as -5400.
        TakeCount(text, 'H', 3600, seconds, anyTime);
        TakeCount(text, 'M', 60, seconds, anyTime);
        TakeCount(text, 'S', 1, seconds, anyTime);
        // "PT" with no count gives no duration, and through any neither does a bare "P".
        if (!anyTime)
            return std::nullopt;
        any = true;
    }
    if (!any || !text.empty())
        return std::nullopt;
    return sign * seconds;
}

// The session's end: DTEND, DTSTART plus DURATION, or none while it runs.
EventFault ReadEnd(const ICalendarComponent& event, const ICalendarZones& zones, ImportedSession& session)
{
    // DTEND wins over DURATION; with neither, session.end is left as it was, which is how a
    // running session is read.
    if (const ICalendarProperty* end = event.Property("DTEND")) {
        std::int64_t seconds = 0;
        const EventFault fault = ReadTime(*end, zones, seconds);
        if (!fault.Any())
            session.end = seconds;
        return fault;
    }
    if (const ICalendarProperty* duration = event.Property("DURATION")) {
        const std::optional<std::int64_t> seconds = ParseDuration(duration->value);
        if (!seconds)
            return EventFault::Refuse(LineOf(*duration) + ": DURATION is not a duration as PT1H30M");
        // Relies on session.start, which ReadEvent reads before calling this.
        session.end = session.start + *seconds;
    }
    return {};
}

// The session of the event, or the fault that gives none.
EventFault ReadEvent(const ICalendarComponent& event, const ICalendarZones& zones,
                     const std::function<EventProject(const ICalendarComponent& event)>& projectOf,
                     ImportedSession& session)
{
    // Repeats are left out before anything else, so a repeating event with a bad DTSTART is never
    // refused.
    if (event.Property("RRULE") || event.Property("RDATE"))
        return EventFault::LeaveOut("a repeating event (RRULE or RDATE), not a logged session");
    const ICalendarProperty* start = event.Property("DTSTART");
    if (!start)
        return EventFault::LeaveOut("no DTSTART");
    const ICalendarProperty* end = event.Property("DTEND");
    // All-day values are caught here, so an eight-digit date never reaches ReadTime, which would
    // refuse it.
    if (IsDate(*start) || (end && IsDate(*end)))
        return EventFault::LeaveOut("an all-day event (VALUE=DATE), not a session");
    if (EventFault fault = ReadTime(*start, zones, session.start); fault.Any())
        return fault;
    if (EventFault fault = ReadEnd(event, zones, session); fault.Any())
        return fault;
    // projectOf sees only events whose times have been read.
    EventProject project = projectOf(event);
    if (!project.leftOut.empty())
        return EventFault::LeaveOut(std::move(project.leftOut));
    session.project = std::move(project.name);
    if (const ICalendarProperty* description = event.Property("DESCRIPTION"))
        session.description = UnescapedText(description->value);
    return {};
}

} // namespace

ImportReading ReadEventSessions(const ICalendarParse& parse, std::string_view formatName,
                                const std::function<EventProject(const ICalendarComponent& event)>& projectOf)
{
    const std::string notThe = "not " + std::string(formatName) + ": ";
    if (!parse.error.empty())
        return ImportReading::Refuse(notThe + parse.error);
    const ICalendarZones zones(parse.calendars);
    ImportReading reading;
    for (const ICalendarComponent& calendar : parse.calendars)
        for (const ICalendarComponent& event : calendar.components) {
            if (event.name != "VEVENT")
                continue;
            const std::string where = "line " + std::to_string(event.line);
            ImportedSession session;
            session.where = where;
            const EventFault fault = ReadEvent(event, zones, projectOf, session);
            // The first refusal ends the reading and drops the sessions gathered so far.
            if (!fault.refusal.empty())
                return ImportReading::Refuse(notThe + fault.refusal);
            if (fault.leftOut.empty())
                reading.sessions.push_back(std::move(session));
            else
                reading.skipped.push_back(where + ": left out, " + fault.leftOut);
        }
    return reading;
}

} // namespace hb
