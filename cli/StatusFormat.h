#pragma once
// The tracker status as one line for a status bar: a format with
// placeholders, or a JSON object with the fields of the bus's Status.
//
// Placeholders: {project} the selected project's name; {state} "in", "out",
// or "none" when no project is selected or no database is open; {elapsed}
// the time since the punch-in as h:mm (0:00 when punched out); {today} and
// {period} the project's hours today and in the reporting period as h:mm;
// {since} the punch-in time as HH:MM local time (empty when punched out).
// "{{" and "}}" give a brace. Names are UTF-8 text, a control character in
// one shown as a space.

#include "core/TrackerStatus.h"

#include <optional>
#include <string>

namespace hb::cli {

// Seconds as hours and minutes, "3:05"; a negative span (punched in later
// than now, after a clock change) with a minus sign.
std::string HoursMinutes(long long seconds);

// The format used when --format is not given.
inline constexpr char kDefaultStatusFormat[] = "{state} {project} {elapsed}";

// Whether the format is well formed; otherwise the reason.
std::optional<std::string> CheckStatusFormat(const std::string& format);

// The line for a well-formed format (without the line end).
std::string FormatStatusLine(const std::string& format, const TrackerStatus& status);

// {"database":...,"selected":...,...} on one line, keys as on the bus;
// strings in UTF-8, numbers with a dot in every locale.
std::string StatusJson(const TrackerStatus& status);

// The line that takes the place of the status while the database file at
// path is missing, so that a status bar never keeps an old line: as text
// and as JSON ({"database":...,"missing":true}).
std::string MissingStatusLine(const std::string& path);
std::string MissingStatusJson(const std::string& path);

} // namespace hb::cli
