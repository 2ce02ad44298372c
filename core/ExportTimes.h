#pragma once
// Times as the export formats write them, the same in every locale.

#include "Timestamp.h"

#include <string>

namespace hb {

// ISO 8601 local time with its offset from UTC: 2026-12-01T09:00:00+01:00.
void AppendLocalIsoTime(std::string& out, Timestamp t);
// ISO 8601 in UTC: 2026-12-01T08:00:00Z.
void AppendUtcIsoTime(std::string& out, Timestamp t);
// The basic form in UTC that iCalendar and timew write: 20261201T080000Z.
void AppendUtcBasicTime(std::string& out, Timestamp t);

} // namespace hb
