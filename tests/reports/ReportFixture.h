#pragma once
// A small database for report tests, with the cases that reports treat
// specially: a session ending at the period start, negative hours, 18
// seconds, a project without sessions, a session over a whole day and a tab
// in a name. Local times follow the TZ of the test (EST5EDT).

#include "core/Database.h"

#include <memory>
#include <string>

namespace hb::test {

inline Timestamp Local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return MakeLocalTime(year, month, day, hour, minute, second);
}

// Adds a session as the project's newest.
inline CSession& AddSession(CProject& project, Timestamp in, Timestamp out, std::string description)
{
    auto session = std::make_unique<CSession>(std::move(description));
    session->m_timeIn = in;
    session->m_timeOut = out;
    CSession& added = *session;
    project.AddSessionAtFront(std::move(session));
    return added;
}

inline CProject& AddProject(CDatabase& db, std::string name)
{
    db.m_projects.push_back(std::make_unique<CProject>(std::move(name)));
    return *db.m_projects.back();
}

inline void Select(CDatabase& db, int index)
{
    db.m_nSelected = index;
    db.m_pSelected = db.m_projects[static_cast<std::size_t>(index)].get();
}

// "Office" with the period from 1 to 5 December 2026 and Alpha selected.
inline std::unique_ptr<CDatabase> MakeOfficeDatabase()
{
    auto db = std::make_unique<CDatabase>("Office");
    CProject& alpha = AddProject(*db, "Alpha");
    AddSession(alpha, Local(2026, 11, 30, 22, 0), Local(2026, 12, 1, 0, 0), "Late night");
    AddSession(alpha, Local(2026, 12, 1, 9, 0), Local(2026, 12, 1, 12, 30), "Design");
    AddSession(alpha, Local(2026, 12, 2, 14, 0), Local(2026, 12, 2, 15, 15), "Review");
    CProject& beta = AddProject(*db, "Beta\tTabbed");
    AddSession(beta, Local(2026, 12, 2, 10, 0), Local(2026, 12, 2, 9, 30), "Clock slip");
    CProject& gamma = AddProject(*db, "Gamma");
    AddSession(gamma, Local(2026, 12, 2, 8, 0, 0), Local(2026, 12, 2, 8, 0, 18), "Quick\tcall");
    AddProject(*db, "Idle");
    CProject& marathon = AddProject(*db, "Marathon");
    AddSession(marathon, Local(2026, 12, 2, 20, 0), Local(2026, 12, 4, 6, 0), "Overnight");
    db->m_periodStart = Local(2026, 12, 1, 0, 0);
    db->m_periodEnd = Local(2026, 12, 5, 0, 0);
    Select(*db, 0);
    return db;
}

} // namespace hb::test
