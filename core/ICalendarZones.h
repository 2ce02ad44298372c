#pragma once
// The time zones an iCalendar file's times name with TZID. A zone that is
// the user's own (the TZ variable, or the zone /etc/localtime links to) is
// read with the C library's rules, as the program reads every local time.
// Another zone is read by the file's VTIMEZONE of that TZID when its
// observances are fixed offsets or yearly rules by month and weekday
// (BYMONTH=3;BYDAY=-1SU), as calendars write them; a time in any other zone
// cannot be placed, and the answer says why with the line.

#include "ICalendarText.h"
#include "ImportTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hb {

struct ZonedTime {
    std::optional<std::int64_t> utc; // seconds since 1970
    std::string why;                 // why the time cannot be placed, when there is no utc
};

class ICalendarZones {
public:
    explicit ICalendarZones(const std::vector<ICalendarComponent>& calendars);

    // The moment of a wall-clock time in the zone that tzid names; an empty
    // tzid (a floating time) is the user's own zone.
    ZonedTime ToUtc(const std::string& tzid, const CalendarTime& wall) const;

    struct Rule {
        int month = 1;
        int ordinal = 1; // 2: the second such weekday of the month, -1: the last
        int weekday = 0; // 0 Sunday .. 6 Saturday
        std::optional<std::int64_t> untilUtc;
    };
    struct Observance {
        std::int64_t onset = 0; // DTSTART as wall-clock seconds, in the offset before it
        int offsetFrom = 0;     // seconds east of UTC
        int offsetTo = 0;
        std::optional<Rule> rule; // none: the onset alone
    };
    struct Zone {
        std::vector<Observance> observances;
        std::string fault; // why its rules cannot be read, naming the line
    };

private:
    std::string m_localZone;
    std::map<std::string, Zone> m_zones;
};

} // namespace hb
