#pragma once
// Sessions as an iCalendar file (RFC 5545) that a calendar can subscribe to:
// one VEVENT a session, with a UID made of the project name and the punch-in
// time (the same session has the same UID in every export), DTSTAMP the time
// of the export, DTSTART and DTEND in UTC, the project as SUMMARY and the
// description as DESCRIPTION. CRLF line ends, lines folded at 75 octets
// between UTF-8 characters. An open session has no DTEND.

#include "ExportSelection.h"

#include <string>
#include <vector>

namespace hb {

std::string WriteICalendarExport(const std::vector<ExportedSession>& sessions, Timestamp stamp);

} // namespace hb
