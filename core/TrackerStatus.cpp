/*
 * Builds a TrackerStatus snapshot from the open database. When no database is open, the result has
 * an empty path. When no project is selected, only the path is filled in. Otherwise the project's
 * open session is refreshed first, so that the punch-in span and the hour totals all read the
 * same, current data.
 */
#include "TrackerStatus.h"

#include "PeriodTotals.h"
#include "Utf8Text.h"

namespace hb {

TrackerStatus ReadTrackerStatus(CDatabase* database, const std::string& path)
{
    TrackerStatus status;
    if (!database)
        return status;
    status.database = path;
    const CProject* project = database->m_pSelected;
    if (!project)
        return status;
    database->RefreshOpenSession();
    // Read once, so that the elapsed seconds and the local day both refer to the same instant.
    const Timestamp now = Now();
    status.selected = true;
    status.project = ToUtf8Text(project->m_name);
    Timestamp since;
    if (project->GetOpenSessionStart(since)) {
        status.punchedIn = true;
        status.punchInTime = since.Count();
        status.elapsedSeconds = static_cast<std::int64_t>(now.Count()) - since.Count();
    }
    // The selected project's hours fall within the local calendar day that contains now, from its
    // start to its end.
    const LocalDay today = LocalDayOf(now);
    status.todayHours = ProjectHoursInPeriod(*project, today.start, today.end);
    status.periodHours = ProjectHoursInPeriod(*project, database->m_periodStart, database->m_periodEnd);
    return status;
}

} // namespace hb
