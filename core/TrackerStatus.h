#pragma once
// What a status bar shows of the tracker: the database, the selected project,
// whether it is punched in and since when, and its hours today and in the
// reporting period. The window's bus interface and hourbook-cli give the same
// fields under the same names.

#include "Database.h"

#include <cstdint>
#include <string>

namespace hb {

struct TrackerStatus {
    std::string database;      // the path of the open database; empty when none is open
    bool selected = false;     // a project is selected (its name may be empty)
    std::string project;       // the selected project's name as UTF-8 text (ToUtf8Text)
    bool punchedIn = false;
    std::int64_t punchInTime = 0;    // Unix seconds of the open session's punch-in; 0 when punched out
    std::int64_t elapsedSeconds = 0; // from the punch-in to now; 0 when punched out
    double todayHours = 0.0;   // the selected project's hours in the local day of now
    double periodHours = 0.0;  // the selected project's hours in the reporting period

    friend bool operator==(const TrackerStatus&, const TrackerStatus&) = default;
};

// The status of the database at path, at the moment Now() gives; database may
// be null (none open). Brings the selected project's open session up to now,
// as every report does.
TrackerStatus ReadTrackerStatus(CDatabase* database, const std::string& path);

} // namespace hb
