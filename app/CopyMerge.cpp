/*
 * Reads a second copy of the database, plans its merge against the window's open database, and
 * carries the plan through the conflicts dialog, the size check, the apply, the redraw and the
 * save. Read errors for a sync-tool copy go to a KeptMessages sink instead of the user, while
 * those for a chosen file go to the window's prompts. The result is reported as a CopyMergeResult,
 * so callers can decide what to do with the copy.
 */
#include "CopyMerge.h"

#include "MainWindow.h"
#include "commands/FileMessages.h"

#include "core/DatabaseFile.h"
#include "core/DatabaseMerge.h"
#include "core/MergeText.h"
#include "dialogs/MergeConflictsDlg.h"
#include "platform/desktop/Desktop.h"

namespace hb {
namespace {

constexpr char kSyncCopySource[] = "a copy made by the sync tool";

constexpr char kTooManyItemsText[] =
    "The merge would give the database more than 32,765 entries (projects and sessions), the most a file can "
    "hold. Nothing was merged. Purging old sessions makes room.";

void Tell(CMainWindow& window, std::string text)
{
    window.Prompts().ShowMessage({std::move(text), "FYI", MessageButtons::Ok, MessageIcon::None});
}

std::unique_ptr<CDatabase> ReadCopy(const std::string& copyPath, MessageSink& messages)
{
    OpenedDatabase copy = OpenDatabaseFile(copyPath, messages);
    // ReadFailed and OutOfMemory report the system error, NoDatabase reports a reading error, and
    // other outcomes say nothing here; the database, possibly null, is returned in every case.
    if (copy.outcome == OpenOutcome::ReadFailed || copy.outcome == OpenOutcome::OutOfMemory)
        messages.ShowMessage(ReadFailureMessage(copyPath, copy.systemError));
    else if (copy.outcome == OpenOutcome::NoDatabase)
        messages.ShowMessage(FileReadingErrorMessage(copyPath));
    return std::move(copy.database);
}

// The plan with a choice for each conflict, or none when the user cancelled.
std::optional<MergePlan> ChooseForConflicts(CMainWindow& window, const CDatabase& mine, MergePlan plan,
                                            const std::string& source)
{
    if (!plan.HasConflicts())
        return plan;
    CMergeConflictsDlg dialog;
    dialog.m_source = source;
    dialog.m_conflicts = MergeConflictLines(plan);
    // Any dialog result other than kIdOk counts as Cancel.
    if (window.GetDesktop().RunDialog(dialog) != kIdOk)
        return std::nullopt;
    return ResolveMerge(mine, plan, dialog.m_choices);
}

void ListOverlaps(CMainWindow& window, const MergePlan& plan)
{
    if (plan.overlaps.empty())
        return;
    std::string text = "After the merge, these sessions overlap:";
    for (const std::string& line : MergeOverlapLines(plan))
        text += "\n" + line;
    Tell(window, text);
}

} // namespace

CopyMergeResult MergeCopyIntoWindow(CMainWindow& window, const std::string& copyPath, CopyOrigin origin,
                                    const CDatabase* base)
{
    const std::string source = origin == CopyOrigin::SyncTool ? kSyncCopySource : FileTitleOf(copyPath);
    CDatabase* mine = window.OpenDatabase();
    if (!mine) {
        Tell(window, "There is no open database to merge into.");
        return CopyMergeResult::Refused;
    }
    KeptMessages kept;
    const std::unique_ptr<CDatabase> theirs =
        ReadCopy(copyPath, origin == CopyOrigin::SyncTool ? static_cast<MessageSink&>(kept) : window.Prompts());
    if (!theirs)
        return CopyMergeResult::Refused;
    return MergePlanIntoWindow(window, *mine, PlanMerge(*mine, *theirs, base), source);
}

CopyMergeResult MergePlanIntoWindow(CMainWindow& window, CDatabase& mine, const MergePlan& planned,
                                    const std::string& source)
{
    const std::optional<MergePlan> plan = ChooseForConflicts(window, mine, planned, source);
    if (!plan)
        return CopyMergeResult::Cancelled;
    // A plan that changes nothing is only named in the notice; nothing is saved.
    if (plan->ChangesNothing()) {
        window.SetNotice(MergeNoticeText(SummarizeMerge(*plan), source));
        return CopyMergeResult::NothingNew;
    }
    // Fits is checked first, so ApplyMerge runs only on a plan within the item limit; any other
    // apply failure gets the same too-many-items message.
    if (!plan->Fits() || ApplyMerge(mine, *plan) != MergeOutcome::Merged) {
        Tell(window, kTooManyItemsText);
        return CopyMergeResult::Refused;
    }
    window.ShowDatabaseAnew();
    // The notice and the overlap list follow the save, so they still show when the save failed and
    // the result is NotSaved.
    const bool saved = window.SaveDatabase();
    window.SetNotice(MergeNoticeText(SummarizeMerge(*plan), source));
    ListOverlaps(window, *plan);
    return saved ? CopyMergeResult::Merged : CopyMergeResult::NotSaved;
}

} // namespace hb
