#pragma once
// An imported database written as lines the import tests compare.

#include "core/Database.h"

#include <ctime>
#include <string>
#include <vector>

namespace hb::test {

inline std::string Utc(Timestamp t)
{
    const std::time_t seconds = t.Count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &fields);
    return text;
}

// Each project's sessions, oldest first: "Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting",
// a running one ending in "..running".
inline std::vector<std::string> SessionLines(const CDatabase& database)
{
    std::vector<std::string> lines;
    for (const auto& project : database.m_projects)
        for (auto it = project->m_sessions.rbegin(); it != project->m_sessions.rend(); ++it) {
            const CSession& session = **it;
            const bool open = &session == project->m_pOpenSession;
            lines.push_back(project->m_name + " " + Utc(session.m_timeIn) + ".." +
                            (open ? std::string("running") : Utc(session.m_timeOut)) + " " +
                            std::string(session.m_description));
        }
    return lines;
}

} // namespace hb::test
