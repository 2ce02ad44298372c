#pragma once
// The fields of the three record classes in archive order, and the whole
// database file as bytes.

#include <memory>
#include <string>
#include <string_view>

namespace hb {

class ArchiveReader;
class ArchiveSource;
class ArchiveWriter;
class CDatabase;
class CProject;
class CSession;

// CSession: time in, time out, description.
void Store(const CSession& session, ArchiveWriter& archive);
// Both times pass through NormalizeStoredTime.
void Load(CSession& session, ArchiveReader& archive);

// CProject: sessions front to back, open session, name.
void Store(const CProject& project, ArchiveWriter& archive);
// Refuses (BadReference) an open session that is not one of the project's own.
void Load(CProject& project, ArchiveReader& archive);

// CDatabase: projects, name, selected index, selected project.
void Store(const CDatabase& database, ArchiveWriter& archive);
// Refuses (BadReference) a selected index and project that disagree.
void Load(CDatabase& database, ArchiveReader& archive);

// The bytes of a database file: one reference to the database.
// Throws ArchiveError (TooManyItems, TextTooLong, and BadReference for a
// selected project or open session that its owner does not hold).
std::string WriteDatabaseArchive(const CDatabase& database);
// The database of a file's bytes, or none when the first tag is 00 00; bytes
// after the database are ignored. Throws ArchiveError.
std::unique_ptr<CDatabase> ReadDatabaseArchive(std::string_view bytes);
// The same, read from a source only as far as the database goes.
std::unique_ptr<CDatabase> ReadDatabaseArchive(ArchiveSource& source);

} // namespace hb
