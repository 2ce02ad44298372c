/*
 * Turns a reader's sessions into a CDatabase ready to merge. Storable first removes sessions a
 * database cannot hold, keeps only the latest running session, and drops repeats of a project and
 * start. ToImportedDatabase then groups the rest by project in order of first appearance and
 * refuses the import if the item count passes kMaxArchiveItems. Otherwise it builds each project,
 * and every session left out gets a line in skipped naming where it stood.
 */
#include "ImportReading.h"

#include "DatabaseCapacity.h"
#include "ImportTime.h"

#include <algorithm>
#include <map>
#include <utility>

namespace hb {
namespace {

// Why the session cannot be stored, or nothing.
std::optional<std::string> Unstorable(const ImportedSession& session)
{
    if (session.project.empty())
        return "no project name";
    if (!FitsInFile(session.project))
        return "a project name longer than 65,535 bytes";
    if (!FitsInFile(session.description))
        return "a description longer than 65,535 bytes";
    // A running session has no end, so its start is checked twice.
    for (const std::int64_t time : {session.start, session.end.value_or(session.start)}) {
        if (time < 0)
            return "a time before 1970, which a database cannot hold";
        // Negative times have already returned above, so this only catches values past the 32-bit
        // maximum.
        if (!FitsTimestamp(time))
            return "a time after January 2038, which a database cannot hold";
    }
    if (session.end && *session.end < session.start)
        return "it ends before it starts";
    return std::nullopt;
}

// The index of the latest running session, or -1.
std::ptrdiff_t LatestRunning(const std::vector<ImportedSession>& sessions)
{
    std::ptrdiff_t latest = -1;
    for (std::size_t i = 0; i < sessions.size(); ++i)
        if (!sessions[i].end && (latest < 0 || sessions[i].start > sessions[std::size_t(latest)].start))
            latest = std::ptrdiff_t(i);
    return latest;
}

// The sessions that can be stored, the others listed in skipped.
std::vector<ImportedSession> Storable(std::vector<ImportedSession> sessions, std::vector<std::string>& skipped)
{
    std::vector<ImportedSession> kept;
    kept.reserve(sessions.size());
    for (ImportedSession& session : sessions) {
        if (const std::optional<std::string> why = Unstorable(session))
            skipped.push_back(session.where + ": left out, " + *why);
        else
            kept.push_back(std::move(session));
    }
    // The latest running session is chosen after the unstorable ones are removed, so one that
    // cannot be stored does not push out another running session.
    const std::ptrdiff_t running = LatestRunning(kept);
    std::vector<ImportedSession> result;
    result.reserve(kept.size());
    std::map<std::pair<std::string, std::int64_t>, std::string> seen;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ImportedSession& session = kept[i];
        // When running is -1, every kept session has an end, so this branch never indexes kept
        // with -1.
        if (!session.end && std::ptrdiff_t(i) != running) {
            skipped.push_back(session.where + ": left out, still running beside a later running session (" +
                              kept[std::size_t(running)].where + ")");
            continue;
        }
        // The first session of a given project and start wins; a later one names the earlier one's
        // place, as in "record 5: left out, the same project and start as record 2".
        const auto [at, added] = seen.try_emplace({session.project, session.start}, session.where);
        if (!added) {
            skipped.push_back(session.where + ": left out, the same project and start as " + at->second);
            continue;
        }
        result.push_back(std::move(session));
    }
    return result;
}

} // namespace

ImportedDatabase ToImportedDatabase(ImportReading reading)
{
    ImportedDatabase imported;
    if (reading.Refused()) {
        imported.error = std::move(reading.error);
        return imported;
    }
    imported.skipped = std::move(reading.skipped);
    std::vector<ImportedSession> sessions = Storable(std::move(reading.sessions), imported.skipped);
    std::vector<std::string> order;
    std::map<std::string, std::vector<ImportedSession*>> byProject;
    for (ImportedSession& session : sessions) {
        // The list holds pointers into sessions, which is not resized afterwards, so they stay
        // valid while the database is built.
        auto& list = byProject[session.project];
        if (list.empty())
            order.push_back(session.project);
        list.push_back(&session);
    }
    // The count is taken after filtering, so left-out sessions do not count toward the limit.
    const std::size_t items = ArchiveItemCount(order.size(), sessions.size());
    if (items > kMaxArchiveItems) {
        imported.error = "the file holds " + std::to_string(sessions.size()) + " sessions in " +
                         std::to_string(order.size()) + " projects, " + std::to_string(items) +
                         " entries: more than the 32,765 a database file can hold. Import a part of it, or "
                         "make room first with Purge";
        imported.tooManyItems = true;
        return imported;
    }
    auto database = std::make_unique<CDatabase>();
    for (const std::string& name : order) {
        auto project = std::make_unique<CProject>(name);
        auto& list = byProject[name];
        // Sessions are sorted oldest first and each is added at the front, so the project ends up
        // newest first.
        std::stable_sort(list.begin(), list.end(),
                         [](const ImportedSession* a, const ImportedSession* b) { return a->start < b->start; });
        for (const ImportedSession* source : list) {
            auto session = std::make_unique<CSession>(source->description);
            // Storable has already kept every time within FitsTimestamp, so the 32-bit cast keeps
            // the value.
            session->SetTimeIn(Timestamp(static_cast<std::int32_t>(source->start)));
            // A running session's out-time is set to now, but never earlier than its time in.
            session->SetTimeOut(source->end ? Timestamp(static_cast<std::int32_t>(*source->end))
                                            : std::max(session->m_timeIn, Now()));
            CSession* added = session.get();
            project->AddSessionAtFront(std::move(session));
            if (!source->end) {
                project->m_pOpenSession = added;
                imported.openWhere = source->where;
                database->m_pSelected = project.get();
                // The index is the number of projects pushed so far, which is the position this
                // project takes when it is pushed below.
                database->m_nSelected = static_cast<int>(database->m_projects.size());
            }
        }
        database->m_projects.push_back(std::move(project));
    }
    imported.database = std::move(database);
    return imported;
}

} // namespace hb
