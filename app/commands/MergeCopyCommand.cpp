#include "Commands.h"
#include "FileChoosers.h"

#include "app/CopyMerge.h"
#include "app/MainWindow.h"

#include "core/MergeBases.h"
#include "platform/desktop/Desktop.h"

namespace hb {

// File > Merge Copy...: merges another copy of the open database (from
// another computer, or a file-sync tool's conflict copy) into it, each punch
// once; the chosen file stays where it is.
void MergeCopyCommand(CMainWindow& window)
{
    if (!window.OpenDatabase()) {
        window.Prompts().ShowMessage({"There is no open database to merge into.", "FYI"});
        return;
    }
    const std::optional<std::string> path = window.GetDesktop().ChooseOpenFile(MergeCopyFileDialog());
    if (!path)
        return;
    const std::unique_ptr<CDatabase> base = ReadMergeBase(window.DatabasePath());
    MergeCopyIntoWindow(window, *path, CopyOrigin::ChosenFile, base.get());
}

} // namespace hb
