#pragma once
// A small reader of iCalendar text (RFC 5545) for the calendars other
// trackers write: the lines unfolded (a line end followed by a space or tab
// continues the line), each content line split into its name, parameters
// and value, and the BEGIN/END components nested into a tree, each property
// with the line it begins on. It is bounded and strict: components nested
// deeper than kMaxICalendarDepth, an END without its BEGIN, a component
// never closed, a line that is not NAME;PARAM=VALUE:VALUE or not valid UTF-8
// refuse the text with the line.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hb {

inline constexpr std::size_t kMaxICalendarDepth = 16;

struct ICalendarProperty {
    std::string name;                                      // upper case: "DTSTART"
    std::vector<std::pair<std::string, std::string>> params; // names upper case, values without quotes
    std::string value;                                     // as written, still escaped
    std::size_t line = 1;

    // The value of the parameter with this (upper case) name, or null.
    const std::string* Param(std::string_view wanted) const;
};

struct ICalendarComponent {
    std::string name; // upper case: "VEVENT"
    std::size_t line = 1; // of its BEGIN
    std::vector<ICalendarProperty> properties;
    std::vector<ICalendarComponent> components;

    // The first property with this (upper case) name, or null.
    const ICalendarProperty* Property(std::string_view wanted) const;
};

struct ICalendarParse {
    std::vector<ICalendarComponent> calendars; // the VCALENDARs of the text
    std::string error;                         // "line 4: ..." when the text is not iCalendar
};

// The calendars of the text. Blank lines are passed over; anything outside
// a BEGIN:VCALENDAR ... END:VCALENDAR is refused.
ICalendarParse ParseICalendar(std::string_view text);

// A TEXT value with its escapes read: \n or \N a line end, \, \; and \\ the
// character itself.
std::string UnescapedText(std::string_view value);

} // namespace hb
