/*
 * Totals session hours over a period and finds the span of logged times. Project and database
 * totals are built on the clipping done for each session. The span functions seed earliest from
 * DefaultPeriodEnd and latest from DefaultPeriodStart, then take the smallest punch-in and the
 * largest punch-out.
 */
#include "PeriodTotals.h"

namespace hb {

double SessionHoursInPeriod(const CSession& session, Timestamp start, Timestamp end)
{
    // The bounds are inclusive. A session of 08:00 to 10:00 in a period starting at 09:00 is
    // clipped to 09:00 to 10:00, which is 1.0 hour. One ending exactly at start passes this test
    // but clips to zero length.
    if (session.m_timeOut < start || session.m_timeIn > end)
        return 0.0;
    const Timestamp in = session.m_timeIn < start ? start : session.m_timeIn;
    const Timestamp out = session.m_timeOut > end ? end : session.m_timeOut;
    return SpanToHours(out - in);
}

double ProjectHoursInPeriod(const CProject& project, Timestamp start, Timestamp end)
{
    double hours = 0.0;
    for (const auto& session : project.m_sessions)
        hours += SessionHoursInPeriod(*session, start, end);
    return hours;
}

double ProjectHoursByName(CDatabase& database, const std::string& name)
{
    // The refresh comes first so that a running session counts up to now rather than up to its
    // last refresh.
    database.RefreshOpenSession();
    const CProject* project = database.FindProject(name);
    if (!project)
        return -1.0;
    return ProjectHoursInPeriod(*project, database.m_periodStart, database.m_periodEnd);
}

bool GetProjectSpan(const CProject& project, Timestamp& earliest, Timestamp& latest)
{
    if (project.m_sessions.empty())
        return false;
    earliest = DefaultPeriodEnd();
    latest = DefaultPeriodStart();
    for (const auto& session : project.m_sessions) {
        if (session->m_timeIn < earliest)
            earliest = session->m_timeIn;
        if (session->m_timeOut > latest)
            latest = session->m_timeOut;
    }
    // Sessions whose punch-out times all fall before the earliest punch-in leave latest below
    // earliest, and the project counts as having no span.
    return latest >= earliest;
}

bool GetDatabaseSpan(const CDatabase& database, Timestamp& earliest, Timestamp& latest)
{
    if (database.m_projects.empty())
        return false;
    earliest = DefaultPeriodEnd();
    latest = DefaultPeriodStart();
    for (const auto& project : database.m_projects) {
        Timestamp projectEarliest;
        Timestamp projectLatest;
        // Projects with no sessions or an inverted span do not move the database's bounds.
        if (!GetProjectSpan(*project, projectEarliest, projectLatest))
            continue;
        if (projectEarliest < earliest)
            earliest = projectEarliest;
        if (projectLatest > latest)
            latest = projectLatest;
    }
    // The result is taken before clipping, so sessions lying wholly outside the period still
    // return true, even when clipping leaves latest before earliest.
    const bool found = latest >= earliest;
    if (database.m_periodStart > earliest)
        earliest = database.m_periodStart;
    if (database.m_periodEnd < latest)
        latest = database.m_periodEnd;
    return found;
}

bool ProjectTouchesPeriod(const CProject& project, Timestamp start, Timestamp end)
{
    // The comparisons are strict: a time equal to start or end does not count, and neither does a
    // session that begins before start and ends after end.
    const auto inside = [start, end](Timestamp t) { return t > start && t < end; };
    for (const auto& session : project.m_sessions)
        if (inside(session->m_timeIn) || inside(session->m_timeOut))
            return true;
    return false;
}

bool NothingInPeriod(const CDatabase& database)
{
    for (const auto& project : database.m_projects)
        if (ProjectTouchesPeriod(*project, database.m_periodStart, database.m_periodEnd))
            return false;
    return true;
}

} // namespace hb
