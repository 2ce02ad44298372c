/*
 * Carries out the name-based project commands on the database the target has open. Each one first
 * checks for an open database, then applies its own refusals, then changes the projects in memory,
 * and ends with SaveChange, whose outcome it returns. A refusal comes back as a TrackerOutcome
 * holding the message text, and nothing has been changed by then. Adding and renaming share one
 * check of the new name. Adding passes a KeptMessage sink, so a message that AddProject shows
 * becomes the refusal instead of a dialog.
 */
#include "ProjectCommands.h"

#include "DatabaseCapacity.h"
#include "SortPurge.h"

namespace hb {
namespace {

constexpr char kNoDatabaseText[] =
    "No database has been read in or created. Use \"File\" menu \"Open\" or \"New\" commands";

// Keeps the message a database change shows, as the refusal of the command.
class KeptMessage : public MessageSink {
public:
    // Stores the text instead of showing it and answers Ok, so the database call goes on as if the
    // user had accepted; each message overwrites the one before, so only the last one is kept.
    MessageAnswer ShowMessage(const Message& message) override
    {
        text = message.text;
        return MessageAnswer::Ok;
    }
    std::string text;
};

// Returns the first refusal in the order empty, too long for the file, already used. Renaming a
// project to its own name is refused as taken, because FindProject then finds the project itself.
std::optional<std::string> NewNameFault(const CDatabase& database, const std::string& name)
{
    if (name.empty())
        return "Can't add a project without a name";
    if (!FitsInFile(name))
        return "The name is longer than 65,535 characters, more than a database file can hold.";
    if (database.FindProject(name))
        return "There is already a project named " + name;
    return std::nullopt;
}

} // namespace

TrackerOutcome TrackerAddProject(PunchTarget& target, const std::string& name)
{
    CDatabase* database = target.OpenDatabase();
    if (!database)
        return {kNoDatabaseText};
    // Capacity is checked before the name, so a full database refuses even a valid name.
    if (!HasRoomForProject(*database))
        return {"You can't add a project. The database holds 32,765 entries (projects and sessions), the most a file "
                "can hold. Purging old sessions makes room."};
    if (const std::optional<std::string> fault = NewNameFault(*database, name))
        return {*fault};
    // AddProject may still refuse after these checks; its message then reaches the caller through
    // the sink.
    KeptMessage refusal;
    if (!database->AddProject(name, refusal))
        return {refusal.text};
    return SaveChange(target);
}

TrackerOutcome TrackerRenameProject(PunchTarget& target, const std::string& name, const std::string& newName)
{
    CDatabase* database = target.OpenDatabase();
    if (!database)
        return {kNoDatabaseText};
    CProject* project = database->FindProject(name);
    if (!project)
        return {"There is no project named " + name};
    if (project->IsPunchedIn())
        return {"You are punched in on project \"" + name + "\". Editing it is disabled."};
    if (const std::optional<std::string> fault = NewNameFault(*database, newName))
        return {*fault};
    // Only the name changes; the sessions and the selection stay with the same project object.
    project->m_name = newName;
    return SaveChange(target);
}

TrackerOutcome TrackerDeleteProject(PunchTarget& target, const std::string& name)
{
    CDatabase* database = target.OpenDatabase();
    if (!database)
        return {kNoDatabaseText};
    const CProject* project = database->FindProject(name);
    if (!project)
        return {"There is no project named " + name};
    if (project == database->m_pSelected) {
        database->DeleteSelectedProject();
    } else {
        // Erasing the owning pointer destroys the project with its sessions. m_nSelected is then
        // found again by pointer: for example, with the selection at index 3 and index 1 deleted,
        // it becomes 2.
        std::erase_if(database->m_projects, [project](const auto& p) { return p.get() == project; });
        // The selection stays on its project, whose place may move up.
        for (std::size_t i = 0; i < database->m_projects.size(); ++i)
            if (database->m_projects[i].get() == database->m_pSelected)
                database->m_nSelected = static_cast<int>(i);
    }
    return SaveChange(target);
}

TrackerOutcome TrackerPurge(PunchTarget& target, Timestamp cutoff, const std::string& project)
{
    CDatabase* database = target.OpenDatabase();
    if (!database)
        return {"A database must be open to purge logged time."};
    // An empty name means every project, so purged stays null and the whole database is purged.
    CProject* purged = project.empty() ? nullptr : database->FindProject(project);
    if (!project.empty() && !purged)
        return {"There is no project named " + project};
    // Only the selected project's punch state is checked, even when a different project is purged.
    if (database->m_pSelected && database->m_pSelected->IsPunchedIn())
        return {"You are punched in. Punch out before the purge, so that it cannot corrupt the database."};
    // A cutoff equal to Now() passes; only a later one is refused.
    if (cutoff > Now())
        return {"The date/time you entered is in the future."
                "This program has no physical mechanism to affect future events."};
    if (purged)
        PurgeBefore(*purged, cutoff);
    else
        PurgeAllProjects(*database, cutoff);
    return SaveChange(target);
}

} // namespace hb
