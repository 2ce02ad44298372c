#pragma once
// The moments a correction may name: a punch given a time of its own, and the
// times of a session entered afterwards.

#include "Database.h"

#include <optional>
#include <string>

namespace hb {

// A moment as the corrections show it: "2026-12-01 09:00" in local time,
// with ":SS" after it when the seconds are not 0.
std::string PunchTimeText(Timestamp t);

// The latest punch of the database: the latest punch-in of any session and
// the latest punch-out of a session that has ended. Nothing without sessions.
std::optional<Timestamp> LastPunch(const CDatabase& database);

// Why a punch ("punch in", "punch out") may not happen at this moment: it
// lies in the future or before the database's last punch. Nothing when it
// may.
std::optional<std::string> PunchTimeFault(const CDatabase& database, Timestamp at, const std::string& punch);

} // namespace hb
