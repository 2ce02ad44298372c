#include "ArchiveReaderCheck.h"

#include "core/ArchiveError.h"
#include "core/ArchiveRecords.h"
#include "core/Database.h"
#include "core/DatabaseFile.h"
#include "core/DatabaseFileIo.h"
#include "tests/core/PiecewiseSource.h"

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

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

// What a read came to, as text: no database, the database written back (or
// the cause that stopped writing it), or the cause of the read's error.
std::string Outcome(const CDatabase* db)
{
    if (!db)
        return "no database";
    try {
        return "database " + WriteDatabaseArchive(*db);
    } catch (const ArchiveError& error) {
        return std::string("database that cannot be written: ") + error.what();
    }
}

std::string ErrorOutcome(ArchiveError::Cause cause) { return std::string("error ") + ArchiveCauseName(cause); }

// What reading the bytes in memory, or from a source, came to.
template <class Input>
std::string ReadOutcome(Input& input)
{
    try {
        return Outcome(ReadDatabaseArchive(input).get());
    } catch (const ArchiveError& error) {
        return ErrorOutcome(error.GetCause());
    }
}

class NoMessages : public MessageSink {
public:
    MessageAnswer ShowMessage(const Message&) override { return MessageAnswer::Ok; }
};

// Read as the program reads a database file, from a file in memory.
std::string FileOutcome(std::string_view bytes)
{
    const int fd = ::memfd_create("archive", MFD_CLOEXEC);
    if (fd < 0)
        return "no file in memory";
    std::string outcome = "file not written";
    if (WriteAll(fd, bytes) == 0) {
        NoMessages messages;
        const OpenedDatabase opened = OpenDatabaseFile("/proc/self/fd/" + std::to_string(fd), messages);
        switch (opened.outcome) {
        case OpenOutcome::Opened:
        case OpenOutcome::NoDatabase: outcome = Outcome(opened.database.get()); break;
        case OpenOutcome::NotADatabase: outcome = ErrorOutcome(*opened.archiveCause); break;
        default: outcome = "file read failed: " + std::to_string(static_cast<int>(opened.outcome));
        }
    }
    ::close(fd);
    return outcome;
}

} // namespace

std::string CheckArchiveBytes(std::string_view bytes)
{
    const std::string inMemory = ReadOutcome(bytes);
    // A source that hands out a few bytes at a time and cannot tell how many
    // it has left, so that the reader refills at every item.
    PiecewiseSource trickle{std::string(bytes), 7, false};
    if (ReadOutcome(trickle) != inMemory)
        return "a source read in small pieces ends otherwise than the bytes in memory";
    if (FileOutcome(bytes) != inMemory)
        return "the file reader ends otherwise than the bytes in memory";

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
        // The reader stops where the writer does: a database read can be saved.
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
