#pragma once
// An imported database written as lines the import tests compare, and the
// check every reader's table makes of what it read.

#include "core/ImportReading.h"

#include <gtest/gtest.h>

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

// The reading refused with a message holding error, or, when error is empty,
// read into exactly these sessions with records left out whose reasons
// begin as skipped says, in order.
inline void ExpectImported(const ImportedDatabase& imported, const std::vector<std::string>& sessions,
                           const std::vector<std::string>& skipped, const std::string& error)
{
    if (!error.empty()) {
        EXPECT_NE(imported.error.find(error), std::string::npos) << imported.error;
        EXPECT_EQ(imported.database, nullptr);
        return;
    }
    ASSERT_EQ(imported.error, "");
    ASSERT_NE(imported.database, nullptr);
    EXPECT_EQ(SessionLines(*imported.database), sessions);
    ASSERT_EQ(imported.skipped.size(), skipped.size()) << ::testing::PrintToString(imported.skipped);
    for (std::size_t i = 0; i < skipped.size(); ++i)
        EXPECT_EQ(imported.skipped[i].rfind(skipped[i], 0), 0u) << imported.skipped[i];
}

} // namespace hb::test
