#pragma once
// Hours that sessions spent inside a reporting period, and the earliest and
// latest logged times that report headings print.

#include "Database.h"

#include <string>

namespace hb {

// The session's hours clipped to [start, end]; 0.0 when it lies wholly outside.
// A session that ends before it begins gives negative hours.
double SessionHoursInPeriod(const CSession& session, Timestamp start, Timestamp end);

// Sum over the project's sessions, front to back.
double ProjectHoursInPeriod(const CProject& project, Timestamp start, Timestamp end);

// Refreshes the selected project's open session, then totals the first project
// with exactly this name over the database's period; -1.0 when there is none.
double ProjectHoursByName(CDatabase& database, const std::string& name);

// Earliest punch-in and latest punch-out of the project. False without
// sessions (results untouched) or when the latest is before the earliest.
bool GetProjectSpan(const CProject& project, Timestamp& earliest, Timestamp& latest);

// Earliest and latest time over every project, clipped to the database's
// period. False without projects (results untouched); otherwise the result is
// decided before clipping.
bool GetDatabaseSpan(const CDatabase& database, Timestamp& earliest, Timestamp& latest);

// True when some session has a punch-in or punch-out time strictly between
// start and end.
bool ProjectTouchesPeriod(const CProject& project, Timestamp start, Timestamp end);

// True when no project touches the database's period.
bool NothingInPeriod(const CDatabase& database);

} // namespace hb
