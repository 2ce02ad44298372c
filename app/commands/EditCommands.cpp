/*
 * Implements the Edit and Options commands over an EditCommandTarget and takes the desktop and the
 * open database from it; Tell gives each refusal the same FYI box without an icon. Only sorting
 * saves here; the reporting period and the purge change the database in memory.
 */
#include "app/commands/EditCommands.h"

#include "app/commands/EditCommandTarget.h"
#include "core/SortPurge.h"
#include "dialogs/EditProjectDlg.h"
#include "dialogs/PurgeDlg.h"
#include "dialogs/ReportPeriodDlg.h"
#include "platform/desktop/Desktop.h"

namespace hb {

namespace {

void Tell(Desktop& desktop, const char* text)
{
    desktop.ShowMessage({text, "FYI", MessageButtons::Ok, MessageIcon::None});
}

} // namespace

void RunEditSelectedProject(EditCommandTarget& target)
{
    // The dialog's result is ignored; the editor does its own checks and saving.
    CEditProjectDlg dialog(target.GetDesktop(), target);
    target.GetDesktop().RunDialog(dialog);
}

void RunSetReportingPeriod(EditCommandTarget& target)
{
    Desktop& desktop = target.GetDesktop();
    CDatabase* database = target.OpenDatabase();
    if (!database) {
        Tell(desktop, "A database must be open to generate reports");
        return;
    }
    CReportPeriodDlg dialog(desktop);
    // The dialog starts on the stored period; the new one is kept in memory, not saved.
    dialog.m_start = database->m_periodStart;
    dialog.m_end = database->m_periodEnd;
    if (desktop.RunDialog(dialog) != kIdOk)
        return;
    database->m_periodStart = dialog.m_start;
    database->m_periodEnd = dialog.m_end;
}

void RunSortSessions(EditCommandTarget& target)
{
    Desktop& desktop = target.GetDesktop();
    CDatabase* database = target.OpenDatabase();
    if (!database) {
        Tell(desktop, "There is no open database.");
        return;
    }
    if (!database->m_pSelected) {
        Tell(desktop, "There is no project selected?");
        return;
    }
    const MessageAnswer answer =
        desktop.ShowMessage({"Earliest session first?", "Specify Sort Order", MessageButtons::YesNo, MessageIcon::None});
    // Only Yes passes true, which sorts earliest first; any other answer passes false.
    SortSessions(*database->m_pSelected, answer == MessageAnswer::Yes, desktop);
    target.SaveDatabase();
}

void RunPurge(EditCommandTarget& target)
{
    Desktop& desktop = target.GetDesktop();
    CDatabase* database = target.OpenDatabase();
    if (!database) {
        Tell(desktop, "A database must be open to purge logged time.");
        return;
    }
    // The question comes only for a punched-in selected project; with none selected the purge goes
    // straight to its dialog.
    if (database->m_pSelected && database->m_pSelected->IsPunchedIn()) {
        const Message question{"You are punched in. Do you want to be punched out to prevent corrupting the "
                               "database during the purge. If you do not chose \"Yes\" the purge will not be done.",
                               "FYI", MessageButtons::YesNo, MessageIcon::None};
        if (desktop.ShowMessage(question) != MessageAnswer::Yes)
            return;
        target.RunPunchOutCommand();
        // If the project is still punched in after the punch out command, the purge is dropped.
        if (database->m_pSelected && database->m_pSelected->IsPunchedIn())
            return;
    }
    CPurgeDlg dialog(desktop);
    // Scope 1 preselects the selected project; any other scope the dialog returns purges every
    // project.
    dialog.m_scope = 1;
    if (desktop.RunDialog(dialog) != kIdOk)
        return;
    if (dialog.m_scope == 1)
        PurgeSelectedProject(*database, dialog.m_cutoff);
    else
        PurgeAllProjects(*database, dialog.m_cutoff);
}

} // namespace hb
