/*
 * Builds the text of a moment and the check that a punch given its own time must pass. The time
 * may not lie after now, nor before the latest punch anywhere in the database. LastPunch scans
 * every session of every project, so the rule holds across projects.
 */
#include "PunchTimes.h"

#include <algorithm>

namespace hb {

std::string PunchTimeText(Timestamp t)
{
    // Seconds show only where a punch made at the time of the clock has them.
    return FormatTime(t, LocalFields(t).tm_sec == 0 ? "%Y-%m-%d %H:%M" : "%Y-%m-%d %H:%M:%S");
}

std::optional<Timestamp> LastPunch(const CDatabase& database)
{
    std::optional<Timestamp> last;
    for (const auto& project : database.m_projects) {
        for (const auto& session : project->m_sessions) {
            const bool open = session.get() == project->m_pOpenSession;
            // An open session counts only by its punch-in; an ended one counts by the later of its
            // two times.
            const Timestamp punch = open ? session->m_timeIn : std::max(session->m_timeIn, session->m_timeOut);
            if (!last || punch > *last)
                last = punch;
        }
    }
    return last;
}

std::optional<std::string> PunchTimeFault(const CDatabase& database, Timestamp at, const std::string& punch)
{
    if (at > Now())
        return "You can't " + punch + " at " + PunchTimeText(at) + ": it is in the future.";
    const std::optional<Timestamp> last = LastPunch(database);
    // A moment equal to the last punch passes.
    if (last && at < *last)
        return "You can't " + punch + " at " + PunchTimeText(at) + ": it is before the last punch, at " +
               PunchTimeText(*last) + ".";
    return std::nullopt;
}

} // namespace hb
