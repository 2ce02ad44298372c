#pragma once
// The VEVENTs of an iCalendar text read as sessions, for every import format
// that is iCalendar: DTSTART to DTEND (or DTSTART plus DURATION), an event
// with neither a running session, DESCRIPTION the description. The format
// names the project of each event. Each session stands at the line of its
// BEGIN:VEVENT.

#include "ICalendarText.h"
#include "ImportReading.h"

#include <functional>
#include <string>
#include <string_view>

namespace hb {

// The project of an event, or why the event is left out.
struct EventProject {
    std::string name;
    std::string leftOut;

    static EventProject LeaveOut(std::string why) { return {{}, std::move(why)}; }
};

// The sessions of the parsed text. Left out, each with its reason: a
// repeating event (RRULE or RDATE), an all-day event, a time in a zone the
// file does not describe in a way that can be read, an event projectOf leaves
// out. Refused, naming the format and the line: a text that is not
// iCalendar, a DTSTART, DTEND or DURATION that is not a time or a duration.
ImportReading ReadEventSessions(const ICalendarParse& parse, std::string_view formatName,
                                const std::function<EventProject(const ICalendarComponent& event)>& projectOf);

} // namespace hb
