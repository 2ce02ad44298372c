#pragma once
// The sessions an export writes: those of a period (everything by default),
// of every project or one, in the order they began. Names and descriptions
// come out as UTF-8, as the window shows them.

#include "Database.h"

#include <optional>
#include <string>
#include <vector>

namespace hb {

struct ExportScope {
    Timestamp from = DefaultPeriodStart();
    Timestamp to = DefaultPeriodEnd();
    std::optional<std::string> project; // exact name as stored; every project when none
};

struct ExportedSession {
    std::string project;          // UTF-8
    Timestamp start;
    std::optional<Timestamp> end; // none while the session is open
    std::string description;      // UTF-8
};

// Every session that overlaps [from, to], whole (not clipped to the period),
// ordered by punch-in time; sessions that began together keep the projects'
// order.
std::vector<ExportedSession> SelectExportedSessions(const CDatabase& db, const ExportScope& scope);

} // namespace hb
