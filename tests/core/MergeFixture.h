#pragma once
// Databases for merge tests written as one line, and read back the same way:
//   ">Work: 9-12 Drafting, 13-14 | Garden: 15-*"
// Projects are separated by " | ", a leading ">" marks the selected one;
// each session is IN-OUT in hours of 12 December 2026 (UTC; "9.5" is 09:30)
// with an optional description after a blank. "15-*" is punched in at 15:00
// and "15-16*" punched in and last refreshed at 16:00. Sessions are kept
// newest first, as punching leaves them, and written earliest first.

#include "core/Database.h"
#include "core/DatabaseCapacity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace hb::test {

inline constexpr std::int32_t kMergeDay = 1797033600; // 2026-12-12 00:00 UTC

inline Timestamp AtHour(double hours)
{
    return Timestamp(kMergeDay + static_cast<std::int32_t>(std::lround(hours * 3600)));
}

inline std::string HourText(Timestamp t)
{
    const double hours = (t.Count() - kMergeDay) / 3600.0;
    char text[32];
    std::snprintf(text, sizeof text, "%g", hours);
    return text;
}

inline std::vector<std::string> SplitOn(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

inline void AddSessionFromText(CProject& project, const std::string& text)
{
    const std::size_t dash = text.find('-');
    const std::size_t blank = text.find(' ');
    std::string out = text.substr(dash + 1, blank == std::string::npos ? std::string::npos : blank - dash - 1);
    auto session = std::make_unique<CSession>(blank == std::string::npos ? "" : text.substr(blank + 1));
    session->m_timeIn = AtHour(std::stod(text.substr(0, dash)));
    const bool open = !out.empty() && out.back() == '*';
    if (open)
        out.pop_back();
    session->m_timeOut = out.empty() ? session->m_timeIn : AtHour(std::stod(out));
    project.m_sessions.push_back(std::move(session));
    if (open)
        project.m_pOpenSession = project.m_sessions.back().get();
}

inline std::unique_ptr<CDatabase> DatabaseFromText(const std::string& text)
{
    auto database = std::make_unique<CDatabase>("Merge");
    if (text.empty())
        return database;
    for (std::string part : SplitOn(text, " | ")) {
        const bool selected = part.front() == '>';
        if (selected)
            part.erase(0, 1);
        const std::size_t colon = part.find(':');
        auto project = std::make_unique<CProject>(part.substr(0, colon));
        const std::string sessions = colon == std::string::npos ? "" : part.substr(colon + 1);
        if (sessions.size() > 1)
            for (const std::string& session : SplitOn(sessions.substr(1), ", "))
                AddSessionFromText(*project, session);
        // Newest at the front; the open session stays the same object.
        project->m_sessions.sort([](const auto& a, const auto& b) { return a->m_timeIn > b->m_timeIn; });
        if (selected) {
            database->m_nSelected = static_cast<int>(database->m_projects.size());
            database->m_pSelected = project.get();
        }
        database->m_projects.push_back(std::move(project));
    }
    return database;
}

inline std::string SessionAsText(const CProject& project, const CSession& session)
{
    std::string text = HourText(session.m_timeIn) + "-";
    const bool open = project.m_pOpenSession == &session;
    if (!open || session.m_timeOut != session.m_timeIn)
        text += HourText(session.m_timeOut);
    if (open)
        text += "*";
    if (!session.m_description.empty())
        text += " " + std::string(session.m_description);
    return text;
}

inline std::string DatabaseAsText(const CDatabase& database)
{
    std::string text;
    for (const auto& project : database.m_projects) {
        if (!text.empty())
            text += " | ";
        if (project.get() == database.m_pSelected)
            text += ">";
        text += project->m_name + ":";
        std::vector<const CSession*> sessions;
        for (const auto& session : project->m_sessions)
            sessions.push_back(session.get());
        std::stable_sort(sessions.begin(), sessions.end(),
                         [](const CSession* a, const CSession* b) { return a->m_timeIn < b->m_timeIn; });
        for (std::size_t i = 0; i < sessions.size(); ++i)
            text += (i == 0 ? " " : ", ") + SessionAsText(*project, *sessions[i]);
    }
    return text;
}

// The rules every database keeps: the selection's index and project agree,
// each open session is one of its project's, at most one project is punched
// in and it is the selected one, and the file can hold it.
inline void ExpectDatabaseRules(const CDatabase& database)
{
    if (database.m_pSelected) {
        ASSERT_GE(database.m_nSelected, 0);
        ASSERT_LT(static_cast<std::size_t>(database.m_nSelected), database.m_projects.size());
        EXPECT_EQ(database.m_projects[static_cast<std::size_t>(database.m_nSelected)].get(), database.m_pSelected);
    } else {
        EXPECT_EQ(database.m_nSelected, -1);
    }
    int punchedIn = 0;
    for (const auto& project : database.m_projects) {
        if (!project->m_pOpenSession)
            continue;
        ++punchedIn;
        EXPECT_EQ(project.get(), database.m_pSelected) << project->m_name << " is punched in but not selected";
        EXPECT_TRUE(std::any_of(project->m_sessions.begin(), project->m_sessions.end(),
                                [&](const auto& s) { return s.get() == project->m_pOpenSession; }));
    }
    EXPECT_LE(punchedIn, 1);
    EXPECT_LE(ArchiveItemCount(database), kMaxArchiveItems);
}

} // namespace hb::test
