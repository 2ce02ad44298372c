/*
 * Applies corrections to a project's sessions by name and saves through SaveChange. Each command
 * first checks for an open database and a project that exists and is not punched in. It then
 * checks its own limits, then the session times against the project's other sessions, and only
 * then changes anything. A session is picked through SessionChoice. Adding a session, or changing
 * its punch-in, puts it back in place so the list stays newest at the front.
 */
#include "SessionCommands.h"

#include "DatabaseCapacity.h"
#include "PunchTimes.h"


namespace hb {
namespace {

constexpr char kNoDatabaseText[] =
    "No database has been read in or created. Use \"File\" menu \"Open\" or \"New\" commands";

// The project whose sessions a correction changes: one that exists and, as in
// the project editor, is not punched in.
std::optional<std::string> EditableProjectFault(const CDatabase* database, const std::string& name)
{
    if (!database)
        return kNoDatabaseText;
    const CProject* project = database->FindProject(name);
    if (!project)
        return "There is no project named " + name;
    if (project->IsPunchedIn())
        return "You are punched in on project \"" + name + "\". Editing it is disabled.";
    return std::nullopt;
}

// Why a session of the project may not run from timeIn to timeOut: the
// editor's order of the two times, an end in the future, or another session
// of the project (edited aside) in the same time, which would count twice.
std::optional<std::string> SessionTimesFault(const CProject& project, Timestamp timeIn, Timestamp timeOut,
                                             const CSession* edited)
{
    // Equal times pass, giving a zero-length session.
    if (timeIn > timeOut)
        return "Punch in time is later that punch out date/time.";
    if (timeOut > Now())
        return "The session ends at " + PunchTimeText(timeOut) + ", in the future.";
    for (const auto& session : project.m_sessions) {
        // Two sessions overlap only when each starts before the other ends, so touching ends pass:
        // 9:00 to 10:00 beside 10:00 to 11:00 is allowed.
        if (session.get() == edited || timeIn >= session->m_timeOut || session->m_timeIn >= timeOut)
            continue;
        return "The session overlaps the session of " + project.m_name + " from " +
               PunchTimeText(session->m_timeIn) + " to " + PunchTimeText(session->m_timeOut) + ".";
    }
    return std::nullopt;
}

// With last set, the greatest punch-in wins, and on a tie the first one found. Otherwise the first
// session in list order whose punch-in is at start, or less than 60 after it, is returned.
CSession* ChosenSession(const CProject& project, const SessionChoice& choice)
{
    CSession* chosen = nullptr;
    for (const auto& session : project.m_sessions) {
        if (choice.last) {
            if (!chosen || session->m_timeIn > chosen->m_timeIn)
                chosen = session.get();
        } else if (session->m_timeIn >= choice.start && session->m_timeIn - choice.start < 60) {
            return session.get();
        }
    }
    return chosen;
}

std::string NoSessionText(const SessionChoice& choice)
{
    if (choice.last)
        return "Project " + choice.project + " has no sessions.";
    return "Project " + choice.project + " has no session that starts at " + PunchTimeText(choice.start) + ".";
}

// Puts the session among the project's sessions, newest at the front.
void InsertInOrder(CProject& project, std::unique_ptr<CSession> session)
{
    // Walks past every session with a later punch-in, so an equal time goes in front of the
    // existing ones. For example, inserting 10:00 into 12:00, 10:00, 8:00 puts it second.
    auto place = project.m_sessions.begin();
    while (place != project.m_sessions.end() && (*place)->m_timeIn > session->m_timeIn)
        ++place;
    project.m_sessions.insert(place, std::move(session));
}

} // namespace

TrackerOutcome TrackerCancel(PunchTarget& target)
{
    CDatabase* database = target.OpenDatabase();
    if (!database)
        return {kNoDatabaseText};
    CProject* project = database->m_pSelected;
    // Only the selected project's running session can be cancelled.
    if (!project || !project->IsPunchedIn())
        return {"You can't cancel the session.\nYou haven't punched in yet."};
    // The returned owner is discarded, which destroys the session.
    project->RemoveSession(project->m_pOpenSession);
    // Icon and buttons change before the save, so they show punched out even if saving fails.
    target.ShowPunchIcon(PunchShown::PunchedOut);
    target.ShowPunchButtons(PunchShown::PunchedOut);
    return SaveChange(target);
}

TrackerOutcome TrackerAddSession(PunchTarget& target, const std::string& project, Timestamp timeIn, Timestamp timeOut,
                                 const std::string& description)
{
    CDatabase* database = target.OpenDatabase();
    if (const std::optional<std::string> fault = EditableProjectFault(database, project))
        return {*fault};
    if (!FitsInFile(description))
        return {kDescriptionTooLongText};
    if (!HasRoomForSession(*database))
        return {"You can't add a session. The database holds 32,765 entries (projects and sessions), the most a file "
                "can hold. Purging old sessions makes room."};
    // EditableProjectFault has already found this project by the same name, so the pointer is not
    // null here.
    CProject& added = *database->FindProject(project);
    if (const std::optional<std::string> fault = SessionTimesFault(added, timeIn, timeOut, nullptr))
        return {*fault};
    // The constructor stamps Now(); both times are replaced straight after, before insertion reads
    // m_timeIn.
    auto session = std::make_unique<CSession>(description);
    session->SetTimeIn(timeIn);
    session->SetTimeOut(timeOut);
    InsertInOrder(added, std::move(session));
    return SaveChange(target);
}

TrackerOutcome TrackerEditSession(PunchTarget& target, const SessionChoice& choice, const SessionChanges& changes)
{
    CDatabase* database = target.OpenDatabase();
    if (const std::optional<std::string> fault = EditableProjectFault(database, choice.project))
        return {*fault};
    if (changes.description && !FitsInFile(*changes.description))
        return {kDescriptionTooLongText};
    CProject& project = *database->FindProject(choice.project);
    CSession* session = ChosenSession(project, choice);
    if (!session)
        return {NoSessionText(choice)};
    // Missing changes fall back to the current values, so the times that are checked are the ones
    // the session will have.
    const Timestamp timeIn = changes.timeIn.value_or(session->m_timeIn);
    const Timestamp timeOut = changes.timeOut.value_or(session->m_timeOut);
    // The session itself is passed as edited, so it does not count as overlapping itself.
    if (const std::optional<std::string> fault = SessionTimesFault(project, timeIn, timeOut, session))
        return {*fault};
    if (changes.description)
        session->SetDescription(*changes.description);
    session->SetTimeOut(timeOut);
    // Only a changed punch-in can move the session. SetTimeIn must come first, because
    // InsertInOrder places the session by its new time.
    if (timeIn != session->m_timeIn) {
        session->SetTimeIn(timeIn);
        InsertInOrder(project, project.RemoveSession(session));
    }
    return SaveChange(target);
}

TrackerOutcome TrackerDeleteSession(PunchTarget& target, const SessionChoice& choice)
{
    CDatabase* database = target.OpenDatabase();
    if (const std::optional<std::string> fault = EditableProjectFault(database, choice.project))
        return {*fault};
    CProject& project = *database->FindProject(choice.project);
    CSession* session = ChosenSession(project, choice);
    if (!session)
        return {NoSessionText(choice)};
    // The returned owner is dropped, which deletes the session.
    project.RemoveSession(session);
    return SaveChange(target);
}

} // namespace hb
