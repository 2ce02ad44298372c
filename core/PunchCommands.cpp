/*
 * Runs the punch commands through a PunchTarget, so every front end keeps one order of steps. The
 * checks come first: an open database, a selected project and the right punch state. Then the
 * project punches, the database is saved, and the icon and buttons are updated. Each refusal is
 * shown as an FYI message and returns false with nothing changed. Changing the selection and the
 * end-of-session query reuse RunPunchOut, so they behave as the Punch Out command does.
 */
#include "PunchCommands.h"

#include "DatabaseCapacity.h"

namespace hb {
namespace {

void Tell(PunchTarget& target, std::string text)
{
    target.Prompts().ShowMessage({std::move(text), "FYI", MessageButtons::Ok, MessageIcon::None});
}

} // namespace

bool RunPunchIn(PunchTarget& target)
{
    // Now() is read once here, so the whole punch uses one moment.
    return RunPunchInAt(target, Now());
}

bool RunPunchInAt(PunchTarget& target, Timestamp in)
{
    CDatabase* database = target.OpenDatabase();
    if (!database) {
        Tell(target, "Can't Punch in. No database has been read in or created. "
                     "Use \"File\" menu \"Open\" or \"New\" commands");
        return false;
    }
    CProject* project = database->m_pSelected;
    if (!project) {
        Tell(target, "You can't punch in. There is no project selected.");
        return false;
    }
    if (project->IsPunchedIn()) {
        Tell(target, "You can't punch in twice.You are already punched on: " + project->m_name);
        return false;
    }
    // Capacity is checked after the punch state, so a project already punched in gets the "twice"
    // message even in a full database.
    if (!HasRoomForSession(*database)) {
        Tell(target, kDatabaseFullText);
        return false;
    }
    // The project may still refuse, for example when its description dialog is cancelled; then
    // nothing is saved or redrawn.
    if (!project->PunchInAt(in, target.IsCommentsChecked(), target.Prompts()))
        return false;
    // The save's result does not change the return value or undo the punch in memory.
    target.SaveDatabase();
    target.ShowPunchIcon(PunchShown::PunchedIn);
    target.ShowPunchButtons(PunchShown::PunchedIn);
    return true;
}

bool RunPunchOut(PunchTarget& target)
{
    return RunPunchOutAt(target, Now());
}

bool RunPunchOutAt(PunchTarget& target, Timestamp out)
{
    CDatabase* database = target.OpenDatabase();
    if (!database) {
        Tell(target, "You can't punch out. No database has been read in or created. "
                     "Use \"File\" menu \"Open\" or \"New\" commands");
        return false;
    }
    CProject* project = database->m_pSelected;
    if (!project) {
        Tell(target, "You can't punch out. There is no project selected.");
        return false;
    }
    if (!project->IsPunchedIn()) {
        Tell(target, "You can't punch out.\nYou haven't punched in yet.");
        return false;
    }
    if (!project->PunchOutAt(out, target.IsCommentsChecked(), target.Prompts())) {
        // The session is still open, so the buttons are given the punched-in looks again.
        target.ShowPunchButtons(PunchShown::PunchedIn);
        return false;
    }
    target.SaveDatabase();
    target.ShowPunchIcon(PunchShown::PunchedOut);
    target.ShowPunchButtons(PunchShown::PunchedOut);
    return true;
}

void ChangeSelectedProject(PunchTarget& target, const std::string& entryText)
{
    CDatabase* database = target.OpenDatabase();
    if (!database)
        return;
    // Punching out first keeps the project being left from staying punched in; if that punch-out
    // is refused or cancelled, the selection still changes.
    if (database->m_pSelected && database->m_pSelected->IsPunchedIn())
        RunPunchOut(target);
    if (!database->SelectProject(entryText))
        Tell(target, "Can't select this project for an unknown reason?");
    // Command states are refreshed even when the selection failed.
    target.UpdateCommandStates();
}

bool QueryEndSession(PunchTarget& target)
{
    const CDatabase* database = target.OpenDatabase();
    if (!database || !database->m_pSelected || !database->m_pSelected->IsPunchedIn())
        return true;
    const Message question{"You are punched on a Hourbook project named: " + database->m_pSelected->m_name +
                               ". Do you want to punch out before your windows session is ended?",
                           "FYI", MessageButtons::YesNo, MessageIcon::None};
    // Answering No leaves the session open in the database; the desktop session ends either way.
    if (target.Prompts().ShowMessage(question) == MessageAnswer::Yes)
        RunPunchOut(target);
    return true;
}

} // namespace hb
