#include "Commands.h"
#include "FileChoosers.h"

#include "app/MainWindow.h"

#include "platform/desktop/Desktop.h"

namespace hb {

// File > Save As: the open database goes on under the chosen file, which is
// saved at once; a failed save shows its own message.
void SaveAsCommand(CMainWindow& window)
{
    if (!window.OpenDatabase()) {
        window.Prompts().ShowMessage({"There is no open database to save.", "FYI"});
        return;
    }
    const std::optional<std::string> path = window.GetDesktop().ChooseSaveFile(SaveAsDatabaseFileDialog());
    if (!path)
        return;
    window.SetDatabasePath(*path);
    window.SaveDatabase();
    window.UpdateCommandStates();
}

} // namespace hb
