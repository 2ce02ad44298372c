#include "Commands.h"
#include "FileChoosers.h"
#include "FileMessages.h"

#include "app/CopyMerge.h"
#include "app/MainWindow.h"

#include "core/ImportPlan.h"
#include "imports/ImportSource.h"
#include "platform/desktop/Desktop.h"

#include <utility>

namespace hb {
namespace {

void Refuse(CMainWindow& window, const std::string& text)
{
    window.Prompts().ShowMessage({text, "Import", MessageButtons::Ok, MessageIcon::Exclamation});
}

// What the import would bring, asked before anything changes: the sessions
// each project gains and every record left out with its reason.
bool ConfirmSummary(CMainWindow& window, const ImportPlan& plan, const std::string& title)
{
    std::string text = "Import from " + title + ":";
    const std::vector<std::string> projects = ImportProjectLines(plan.merge);
    for (const std::string& line : projects)
        text += "\n" + line;
    if (projects.empty())
        text += "\nno sessions the database lacks";
    if (!plan.skipped.empty()) {
        text += "\n\nLeft out:";
        for (const std::string& line : plan.skipped)
            text += "\n" + line;
    }
    text += "\n\nImport these sessions?";
    return window.Prompts().ShowMessage({text, "Import", MessageButtons::YesNo, MessageIcon::Question}) ==
           MessageAnswer::Yes;
}

} // namespace

// File > Import...: the sessions of another tracker's file (or of the
// program's own export) merged into the open database as another copy
// without a base, after a summary of what it brings; the file stays as it is.
void ImportCommand(CMainWindow& window)
{
    CDatabase* mine = window.OpenDatabase();
    if (!mine) {
        window.Prompts().ShowMessage({"There is no open database to import into.", "FYI"});
        return;
    }
    const std::optional<std::string> path = window.GetDesktop().ChooseOpenFile(ImportFileDialog());
    if (!path)
        return;
    const std::string title = FileTitleOf(*path);
    ImportSource source = ReadImportSource(*path, ImportFormat::Auto);
    if (!source.error.empty())
        return Refuse(window, "Cannot import " + title + ": " + source.error + ".");
    ImportedDatabase imported = ToImportedDatabase(std::move(source.reading));
    if (!imported.database)
        return Refuse(window, "Cannot import " + title + ": it is " + imported.error + ". Nothing changed.");
    const ImportPlan plan = PlanImport(*mine, imported);
    if (!ConfirmSummary(window, plan, title))
        return;
    MergePlanIntoWindow(window, *mine, plan.merge, title);
}

} // namespace hb
