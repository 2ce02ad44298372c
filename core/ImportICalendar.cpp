// An iCalendar file of sessions, as a calendar or the program's own export
// writes it: each VEVENT a session, its SUMMARY the project.

#include "ICalendarEvents.h"
#include "ImportReaders.h"

namespace hb {

ImportReading ReadICalendarEvents(std::string_view bytes)
{
    return ReadEventSessions(ParseICalendar(bytes), "an iCalendar file", [](const ICalendarComponent& event) {
        const ICalendarProperty* summary = event.Property("SUMMARY");
        if (!summary)
            return EventProject::LeaveOut("no SUMMARY to name its project");
        return EventProject{UnescapedText(summary->value), {}};
    });
}

} // namespace hb
