/*
 * Writes and reads the fields of session, project and database records through ArchiveWriter and
 * ArchiveReader, and turns a whole database into file bytes and back. Each Store writes its
 * owner's elements as new objects and keeps the numbers the writer hands back, so that the
 * selected project or open session can follow as a reference to one of those numbers. Each Load
 * reads the same fields in the same order and checks that such a reference points into the owner's
 * own elements. A field added to a Store must go in the same place in its Load.
 */
#include "ArchiveRecords.h"

#include "ArchiveError.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"
#include "Database.h"

#include <algorithm>

namespace hb {

namespace {

// The reference to an object its owner wrote as one of its elements under
// the given number (0 for none). An object the owner does not hold would give
// a file that no reader accepts, so the write stops instead.
template <class T>
void WriteOwnedReference(ArchiveWriter& archive, const T* object, std::uint16_t number)
{
    // Any element written through WriteNew got a nonzero number, so 0 with an object here means
    // the owner does not hold it; a null object writes 0, the tag of no object.
    if (object && number == 0)
        throw ArchiveError(ArchiveError::BadReference);
    archive.WriteEarlier(number);
}

} // namespace

void Store(const CSession& session, ArchiveWriter& archive)
{
    archive.WriteTimestamp(session.m_timeIn);
    archive.WriteTimestamp(session.m_timeOut);
    archive.WriteText(session.m_description);
}

void Load(CSession& session, ArchiveReader& archive)
{
    // Read as plain 32-bit values, the width WriteTimestamp writes, then each is passed through
    // NormalizeStoredTime.
    session.m_timeIn = NormalizeStoredTime(archive.ReadU32());
    session.m_timeOut = NormalizeStoredTime(archive.ReadU32());
    // The view is valid only until the next read, so it is assigned before anything else is read.
    session.m_description = archive.ReadTextBytes();
}

void Store(const CProject& project, ArchiveWriter& archive)
{
    archive.WriteCount(project.m_sessions.size());
    std::uint16_t openNumber = 0;
    for (const auto& session : project.m_sessions) {
        const std::uint16_t number = archive.WriteNew(*session);
        // Sessions are written front to back; the open one's number is remembered for the
        // reference after them.
        if (session.get() == project.m_pOpenSession)
            openNumber = number;
    }
    WriteOwnedReference(archive, project.m_pOpenSession, openNumber);
    archive.WriteText(project.m_name);
}

void Load(CProject& project, ArchiveReader& archive)
{
    const std::uint16_t count = archive.ReadU16();
    for (std::uint16_t i = 0; i < count; ++i)
        project.m_sessions.push_back(archive.ReadSessionElement());
    CSession* open = archive.ReadSessionReference();
    // The reader only proves this is some CSession read earlier, and it may belong to another
    // project: a session of the first project named as the second's open session is refused here.
    if (open && std::none_of(project.m_sessions.begin(), project.m_sessions.end(),
                             [open](const auto& s) { return s.get() == open; }))
        throw ArchiveError(ArchiveError::BadReference);
    project.m_pOpenSession = open;
    project.m_name = archive.ReadText();
}

void Store(const CDatabase& database, ArchiveWriter& archive)
{
    archive.WriteCount(database.m_projects.size());
    std::uint16_t selectedNumber = 0;
    for (const auto& project : database.m_projects) {
        const std::uint16_t number = archive.WriteNew(*project);
        if (project.get() == database.m_pSelected)
            selectedNumber = number;
    }
    archive.WriteText(database.m_name);
    // m_nSelected is stored as 16 bits; -1 stands for no selection, as Load expects.
    archive.WriteI16(static_cast<std::int16_t>(database.m_nSelected));
    WriteOwnedReference(archive, database.m_pSelected, selectedNumber);
}

void Load(CDatabase& database, ArchiveReader& archive)
{
    const std::uint16_t count = archive.ReadU16();
    for (std::uint16_t i = 0; i < count; ++i)
        database.m_projects.push_back(archive.ReadProjectElement());
    database.m_name = archive.ReadText();
    const int index = archive.ReadI16();
    CProject* selected = archive.ReadProjectReference();
    // For example, with three projects, index 2 must come with m_projects[2] as the selected
    // project, index 3 is out of range, and index -1 must come with no project.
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
    // Room for the usual archive without walking the sessions: their fixed
    // 13 bytes and a description of up to 35 bytes each. A longer archive
    // grows the buffer on the way.
    constexpr std::size_t kSessionBytes = 13 + 35;
    // An estimate: 64 bytes plus the name, then per project 10 bytes, its name and 48 per session.
    // A database "DB" with one project "A" of two sessions reserves 64 + 2 + 10 + 1 + 96 = 173.
    std::size_t bytes = 64 + database.m_name.size();
    for (const auto& project : database.m_projects)
        bytes += 10 + project->m_name.size() + kSessionBytes * project->m_sessions.size();
    ArchiveWriter writer;
    writer.Reserve(bytes);
    // The database's Store writes its projects, and each project's Store its sessions, so this one
    // call writes the whole file.
    writer.WriteNew(database);
    return writer.TakeBytes();
}

std::unique_ptr<CDatabase> ReadDatabaseArchive(std::string_view bytes)
{
    ArchiveReader reader(bytes);
    return reader.ReadDatabase();
}

std::unique_ptr<CDatabase> ReadDatabaseArchive(ArchiveSource& source)
{
    ArchiveReader reader(source);
    return reader.ReadDatabase();
}

} // namespace hb
