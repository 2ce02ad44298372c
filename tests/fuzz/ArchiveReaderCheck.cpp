#include "ArchiveReaderCheck.h"

#include "core/ArchiveError.h"
#include "core/ArchiveRecords.h"
#include "core/Database.h"

#include <algorithm>

namespace hb::test {

namespace {

std::string BrokenInvariant(const CDatabase& db)
{
    const int n = static_cast<int>(db.m_projects.size());
    if (db.m_nSelected == -1 ? db.m_pSelected != nullptr
                             : db.m_nSelected < 0 || db.m_nSelected >= n ||
                                   db.m_projects[static_cast<std::size_t>(db.m_nSelected)].get() != db.m_pSelected)
        return "selected index and project disagree";
    for (const auto& project : db.m_projects) {
        if (!project)
            return "null project";
        for (const auto& session : project->m_sessions)
            if (!session)
                return "null session";
        const CSession* open = project->m_pOpenSession;
        if (open && std::none_of(project->m_sessions.begin(), project->m_sessions.end(),
                                 [open](const auto& s) { return s.get() == open; }))
            return "open session outside its project";
    }
    return {};
}

} // namespace

std::string CheckArchiveBytes(std::string_view bytes)
{
    std::unique_ptr<CDatabase> db;
    try {
        db = ReadDatabaseArchive(bytes);
    } catch (const ArchiveError&) {
        return {};
    }
    if (!db)
        return {};
    if (std::string broken = BrokenInvariant(*db); !broken.empty())
        return broken;

    std::string first;
    try {
        first = WriteDatabaseArchive(*db);
    } catch (const ArchiveError& error) {
        // A file may hold more objects than a save allows; nothing else stops a write.
        if (error.GetCause() == ArchiveError::TooManyItems)
            return {};
        return std::string("write failed: ") + error.what();
    }
    std::unique_ptr<CDatabase> again;
    try {
        again = ReadDatabaseArchive(first);
    } catch (const ArchiveError& error) {
        return std::string("written bytes do not read: ") + error.what();
    }
    if (!again)
        return "written bytes read as no database";
    if (WriteDatabaseArchive(*again) != first)
        return "second write differs from the first";
    return {};
}

} // namespace hb::test
