/*
 * Gathers the sessions an export writes: projects are filtered by exact name, each project's
 * sessions are walked oldest first and kept when they overlap the period, and a stable sort by
 * start time orders the result.
 */
#include "core/ExportSelection.h"

#include "core/Utf8Text.h"

#include <algorithm>

namespace hb {

namespace {

bool Overlaps(const CSession& session, bool open, const ExportScope& scope)
{
    // An open session runs on: it overlaps every period that ends after it began.
    return session.m_timeIn <= scope.to && (open || session.m_timeOut >= scope.from);
}

void AddProjectSessions(const CProject& project, const ExportScope& scope, std::vector<ExportedSession>& sessions)
{
    const std::string name = ToUtf8Text(project.m_name);
    // The project's list holds the newest at the front.
    for (auto it = project.m_sessions.rbegin(); it != project.m_sessions.rend(); ++it) {
        const CSession& session = **it;
        const bool open = it->get() == project.m_pOpenSession;
        if (!Overlaps(session, open, scope))
            continue;
        // An open session exports no end; its stored out time, its last refresh, is left out.
        sessions.push_back({name, session.m_timeIn, open ? std::nullopt : std::optional(session.m_timeOut),
                            ToUtf8Text(std::string_view(session.m_description))});
    }
}

} // namespace

std::vector<ExportedSession> SelectExportedSessions(const CDatabase& db, const ExportScope& scope)
{
    std::vector<ExportedSession> sessions;
    for (const auto& project : db.m_projects)
        if (!scope.project || project->HasName(*scope.project))
            AddProjectSessions(*project, scope, sessions);
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const ExportedSession& a, const ExportedSession& b) { return a.start < b.start; });
    return sessions;
}

} // namespace hb
