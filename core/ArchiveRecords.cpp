#include "ArchiveRecords.h"

#include "ArchiveError.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Database.h"

#include <algorithm>

namespace hb {

void Store(const CSession& session, ArchiveWriter& archive)
{
    archive.WriteTimestamp(session.m_timeIn);
    archive.WriteTimestamp(session.m_timeOut);
    archive.WriteText(session.m_description);
}

void Load(CSession& session, ArchiveReader& archive)
{
    session.m_timeIn = NormalizeStoredTime(archive.ReadU32());
    session.m_timeOut = NormalizeStoredTime(archive.ReadU32());
    session.m_description = archive.ReadText();
}

void Store(const CProject& project, ArchiveWriter& archive)
{
    archive.WriteCount(project.m_sessions.size());
    for (const auto& session : project.m_sessions)
        archive.WriteReference(session.get());
    archive.WriteReference(project.m_pOpenSession);
    archive.WriteText(project.m_name);
}

void Load(CProject& project, ArchiveReader& archive)
{
    const std::uint16_t count = archive.ReadU16();
    for (std::uint16_t i = 0; i < count; ++i)
        project.m_sessions.push_back(archive.ReadSessionElement());
    CSession* open = archive.ReadSessionReference();
    if (open && std::none_of(project.m_sessions.begin(), project.m_sessions.end(),
                             [open](const auto& s) { return s.get() == open; }))
        throw ArchiveError(ArchiveError::BadReference);
    project.m_pOpenSession = open;
    project.m_name = archive.ReadText();
}

void Store(const CDatabase& database, ArchiveWriter& archive)
{
    archive.WriteCount(database.m_projects.size());
    for (const auto& project : database.m_projects)
        archive.WriteReference(project.get());
    archive.WriteText(database.m_name);
    archive.WriteI16(static_cast<std::int16_t>(database.m_nSelected));
    archive.WriteReference(database.m_pSelected);
}

void Load(CDatabase& database, ArchiveReader& archive)
{
    const std::uint16_t count = archive.ReadU16();
    for (std::uint16_t i = 0; i < count; ++i)
        database.m_projects.push_back(archive.ReadProjectElement());
    database.m_name = archive.ReadText();
    const int index = archive.ReadI16();
    CProject* selected = archive.ReadProjectReference();
    const bool agree = (index == -1 && !selected) ||
                       (index >= 0 && static_cast<std::size_t>(index) < database.m_projects.size() &&
                        database.m_projects[static_cast<std::size_t>(index)].get() == selected);
    if (!agree)
        throw ArchiveError(ArchiveError::BadReference);
    database.m_nSelected = index;
    database.m_pSelected = selected;
}

std::string WriteDatabaseArchive(const CDatabase& database)
{
    // At least the size of the archive, counting every text with the longer length prefix.
    std::size_t bytes = 64 + database.m_name.size();
    std::size_t objects = 1 + database.m_projects.size();
    for (const auto& project : database.m_projects) {
        bytes += 10 + project->m_name.size();
        objects += project->m_sessions.size();
        for (const auto& session : project->m_sessions)
            bytes += 13 + session->m_description.size();
    }
    ArchiveWriter writer;
    writer.Reserve(bytes, objects);
    writer.WriteReference(&database);
    return writer.TakeBytes();
}

std::unique_ptr<CDatabase> ReadDatabaseArchive(std::string_view bytes)
{
    ArchiveReader reader(bytes);
    return reader.ReadDatabase();
}

} // namespace hb
