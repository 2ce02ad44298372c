/*
 * Carries out the time-away commands on a PunchTarget. RunAwayOptions fills the dialog from the
 * stored options and the desktop's presence sources, and writes back only on OK. RunReturnQuestion
 * asks about a span away and punches out at the span's start. PunchOutBeforePowerDown punches out
 * through WithoutDescription, which forwards every call to the real target except the "Comments?"
 * state.
 */
#include "app/commands/AwayCommands.h"

#include "app/IconLabel.h"
#include "core/PunchCommands.h"
#include "dialogs/AwayOptionsDlg.h"
#include "dialogs/AwayReturnDlg.h"
#include "dialogs/RegionalFormats.h"
#include "platform/desktop/Desktop.h"

namespace hb {
namespace {

// The window as the punch commands see it, with the "Comments?" box read as
// unchecked.
class WithoutDescription : public PunchTarget {
public:
    // Holds only a reference, so it must not outlive the target it wraps.
    explicit WithoutDescription(PunchTarget& target) : m_target(target) {}

    CDatabase* OpenDatabase() override { return m_target.OpenDatabase(); }
    UserPrompts& Prompts() override { return m_target.Prompts(); }
    // Reporting the box as unchecked is what keeps the punch out from asking for a description.
    bool IsCommentsChecked() const override { return false; }
    bool SaveDatabase() override { return m_target.SaveDatabase(); }
    void ShowPunchIcon(PunchShown state) override { m_target.ShowPunchIcon(state); }
    void ShowPunchButtons(PunchShown state) override { m_target.ShowPunchButtons(state); }
    void UpdateCommandStates() override { m_target.UpdateCommandStates(); }

private:
    PunchTarget& m_target;
};

} // namespace

bool RunAwayOptions(Desktop& desktop, const PresenceSources& sources, AwayOptions& options)
{
    CAwayOptionsDlg dialog(desktop);
    dialog.m_bAskOnReturn = options.askOnReturn;
    dialog.m_nMinutes = options.minutes;
    dialog.m_bPunchOutOnSleep = options.punchOutOnSleep;
    dialog.m_lockAndSleepSource = sources.lockAndSleep;
    dialog.m_idleSource = sources.idle;
    // On Cancel the caller's options are left untouched and nothing is written.
    if (desktop.RunDialog(dialog) != kIdOk)
        return false;
    options.askOnReturn = dialog.m_bAskOnReturn;
    options.minutes = dialog.m_nMinutes;
    options.punchOutOnSleep = dialog.m_bPunchOutOnSleep;
    WriteAwayOptions(options);
    return true;
}

std::string AwaySpanText(AwaySpan span)
{
    return "Away from " + FormatTimeOfDay(span.from) + " to " + FormatTimeOfDay(span.to) + " (" +
           ElapsedText(span.Length()) + ")";
}

void RunReturnQuestion(PunchTarget& target, Desktop& desktop, AwaySpan span)
{
    const CDatabase* database = target.OpenDatabase();
    if (!database || !database->m_pSelected || !database->m_pSelected->IsPunchedIn())
        return;
    // Kept so that, after the dialog, the code can tell whether this same session is still open.
    const CSession* session = database->m_pSelected->m_pOpenSession;
    CAwayReturnDlg dialog;
    dialog.m_projectLine = "You were away while punched in on " + database->m_pSelected->m_name + ".";
    dialog.m_spanLine = AwaySpanText(span);
    const int answer = desktop.RunDialog(dialog);
    // Any other answer, including closing the dialog, changes nothing.
    if (answer != kIdReturnPunchOut && answer != kIdReturnPunchOutAndIn)
        return;
    // The answer is about the session that was open when the question came;
    // if the desktop let anything else end it meanwhile, there is nothing to do.
    if (target.OpenDatabase() != database || !database->m_pSelected || database->m_pSelected->m_pOpenSession != session)
        return;
    // Punch In follows only when the punch out at the leaving time succeeded and the user chose
    // both.
    if (RunPunchOutAt(target, span.from) && answer == kIdReturnPunchOutAndIn)
        RunPunchIn(target);
}

void PunchOutBeforePowerDown(PunchTarget& target)
{
    const CDatabase* database = target.OpenDatabase();
    if (!database || !database->m_pSelected || !database->m_pSelected->IsPunchedIn())
        return;
    // Lives only for this call and wraps the target by reference.
    WithoutDescription quiet(target);
    RunPunchOut(quiet);
}

} // namespace hb
