/*
 * Counts the numbered items a database's file holds, and checks growth against kMaxArchiveItems by
 * recounting with one more project or session.
 */
#include "DatabaseCapacity.h"

namespace hb {
namespace {

struct Counts {
    std::size_t projects = 0;
    std::size_t sessions = 0;
};

Counts CountsOf(const CDatabase& database)
{
    Counts counts;
    counts.projects = database.m_projects.size();
    for (const auto& project : database.m_projects)
        counts.sessions += project->m_sessions.size();
    return counts;
}

// The database's class record and object, then each class record that is
// used once with its objects.
std::size_t ItemsFor(const Counts& counts)
{
    // Example: 3 projects and 10 sessions give 2 + (1 + 3) + (1 + 10) = 17. The first session of
    // all adds two items, its class record and itself.
    std::size_t items = 2;
    if (counts.projects > 0)
        items += 1 + counts.projects;
    if (counts.sessions > 0)
        items += 1 + counts.sessions;
    return items;
}

} // namespace

std::size_t ArchiveItemCount(const CDatabase& database)
{
    return ItemsFor(CountsOf(database));
}

std::size_t ArchiveItemCount(std::size_t projects, std::size_t sessions)
{
    return ItemsFor({projects, sessions});
}

bool HasRoomForSession(const CDatabase& database)
{
    Counts counts = CountsOf(database);
    ++counts.sessions;
    return ItemsFor(counts) <= kMaxArchiveItems;
}

bool HasRoomForProject(const CDatabase& database)
{
    Counts counts = CountsOf(database);
    ++counts.projects;
    return ItemsFor(counts) <= kMaxArchiveItems;
}

bool IsNearlyFull(const CDatabase& database)
{
    // This is count >= 95 % of 32,765 in integers: it is true from 31,127 items, since 3,112,675 /
    // 100 is 31,126.75.
    return ArchiveItemCount(database) * 100 >= kMaxArchiveItems * 95;
}

} // namespace hb
